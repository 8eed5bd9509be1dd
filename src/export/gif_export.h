// The GIF export: one looping animation per step (its reveal, then the finished picture for two seconds)
// and one per lesson (all steps in order).
#pragma once

#include "export/exporter.h"

class CGifExporter : public CExporter {
public:
    bool Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
               QString* error) override;
};
