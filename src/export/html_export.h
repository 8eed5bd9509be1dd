// The web page export: DIR/index.html lists the chapters and lessons; one self-contained page per lesson
// plays the reveals tick by tick beside the code listing, with palette pictures of the changed parts.
#pragma once

#include "export/exporter.h"

class CHtmlExporter : public CExporter {
public:
    bool Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
               QString* error) override;
};
