// The PNG export: every tick of every step as its own picture file (the canvas's own lesson export).
#pragma once

#include "export/exporter.h"

class CPngExporter : public CExporter {
public:
    bool Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
               QString* error) override;
};
