// The application object: start-up in the framework's order and the About command.
#pragma once

#include <optional>

#include "platform/cstring.h"
#include "platform/ui/win_app.h"

class CKemoApp : public CWinApp {
public:
    CKemoApp();
    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnCommand(UINT nID) override;
    void OnAppAbout();
    // File > Export... and File > Print...
    void OnFileExportOrPrint(UINT nID);

    // The document named on the program's command line (empty: a new document), as main read it; without
    // it the start-up reads the arguments itself.
    void SetStartDocument(const CString& path) { m_startDocument = path; }

private:
    std::optional<CString> m_startDocument;
};
