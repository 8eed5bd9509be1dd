// The PDF export: one printable handout per lesson.
#pragma once

#include "export/exporter.h"

class CPdfExporter : public CExporter {
public:
    bool Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
               QString* error) override;
};
