// The application object: start-up in the framework's order and the About command.
#pragma once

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
};
