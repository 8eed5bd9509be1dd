// The resource tables, built into real menus, shortcuts, dialogs and texts by the window layer.
#include "app/app_resources.h"

#include "platform/ui/resource_tables.h"
#include "platform/ui/window_defs.h"

void RegisterAppResources()
{
    AfxSetStringTable({
        {IDR_MAINFRAME,
         "Pexa Intro to C++ Programming\n\nPexa\nPexa Files (*.pxq)\n.pxq\nPexa.Document\nKemo Document"},
        {AFX_IDS_APP_TITLE, "Pexa Intro to C++ Programming"},
        {ID_FILE_EXPORT, "Export lessons as web pages, a printable handout or animations\nExport"},
        {ID_FILE_PRINT, "Print a handout of the lesson or the course\nPrint"},
        // "Ready", the lock indicators and the menu prompts are the framework's standard texts.
    });

    AfxSetMenuTable(IDR_MAINFRAME, {
                                       {"&File",
                                        {{"&Export...", ID_FILE_EXPORT},
                                         {"&Print...\tCtrl+P", ID_FILE_PRINT},
                                         {"E&xit", ID_APP_EXIT}}},
                                       {"&View", {{"&Status Bar", ID_VIEW_STATUS_BAR}}},
                                       {"&Help", {{"&About Tutorial...", ID_APP_ABOUT}}},
                                   });

    AfxSetAcceleratorTable(IDR_MAINFRAME, {
                                              {"Ctrl+N", ID_FILE_NEW},
                                              {"Ctrl+O", ID_FILE_OPEN},
                                              {"Ctrl+S", ID_FILE_SAVE},
                                              {"Ctrl+P", ID_FILE_PRINT},
                                              {"Ctrl+Z", ID_EDIT_UNDO},
                                              {"Alt+Backspace", ID_EDIT_UNDO},
                                              {"Ctrl+X", ID_EDIT_CUT},
                                              {"Shift+Del", ID_EDIT_CUT},
                                              {"Ctrl+C", ID_EDIT_COPY},
                                              {"Ctrl+Ins", ID_EDIT_COPY},
                                              {"Ctrl+V", ID_EDIT_PASTE},
                                              {"Shift+Ins", ID_EDIT_PASTE},
                                              {"F6", ID_NEXT_PANE},
                                              {"Shift+F6", ID_PREV_PANE},
                                          });

    AfxSetDialogTemplate(
        IDD_ABOUTBOX,
        {"About Intro to C++ Programming",
         235,
         78,
         "MS Sans Serif",
         8,
         {
             {DlgItemKind::Icon, -1, 11, 17, 21, 20, "", 0, 0, IDR_MAINFRAME},
             {DlgItemKind::Static, -1, 47, 6, 123, 13, "Pexa Intro to C++ Programming", SS_NOPREFIX},
             {DlgItemKind::Static, -1, 47, 23, 160, 31,
              "\nVersion " PROJECT_VERSION_STRING ", under the MIT License. The fonts are under the SIL "
              "Open Font License 1.1."},
             {DlgItemKind::DefPushButton, IDOK, 178, 6, 50, 14, "OK", WS_TABSTOP},
             {DlgItemKind::Edit, IDC_WEB_ADDRESS, 48, 56, 102, 15, "", ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP,
              WS_EX_STATICEDGE},
         }});
}
