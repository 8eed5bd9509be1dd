// The resource tables, built into real menus, shortcuts, dialogs and texts by the window layer.
#include "app/app_resources.h"

#include <QCoreApplication>

#include "platform/ui/resource_tables.h"
#include "platform/ui/window_defs.h"

// Fills the tables that the window layer builds menus, shortcuts, dialogs and texts from.
// CAboutDlg calls it in its constructor, before its template is needed.
void RegisterAppResources()
{
    // QT_TRANSLATE_NOOP only marks a text for translation in the Resources context; the table
    // keeps the English text. The IDR_MAINFRAME string has seven newline-separated fields, in the
    // framework's document-string order: title, an empty document name, the new-file name, the
    // filter name, the extension, the type id and the type name. A command's string is a
    // status-bar prompt, then a newline and a short tip, e.g. ID_FILE_PRINT prompts "Print a
    // handout of the lesson or the course" with the tip "Print". The two indicator strings have no
    // newline.
    AfxSetStringTable({
        // Of these lines, the file filter's name and the type's name are translated; the rest are names.
        {IDR_MAINFRAME,
         QT_TRANSLATE_NOOP(
             "Resources",
             "Pexa Intro to C++ Programming\n\nPexa\nPexa Files (*.pxq)\n.pxq\nPexa.Document\nKemo Document")},
        {AFX_IDS_APP_TITLE, "Pexa Intro to C++ Programming"},
        {ID_FILE_EXPORT,
         QT_TRANSLATE_NOOP("Resources", "Export lessons as web pages, a printable handout or animations\nExport")},
        {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Resources", "Print a handout of the lesson or the course\nPrint")},
        {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("Resources", "Show the lesson larger\nZoom In")},
        {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("Resources", "Show the lesson smaller\nZoom Out")},
        {ID_VIEW_ACTUAL_SIZE, QT_TRANSLATE_NOOP("Resources", "Show the lesson at its own size\nActual Size")},
        {ID_VIEW_ZOOM_FIT, QT_TRANSLATE_NOOP("Resources", "Make the lesson's picture fill the canvas\nFit")},
        {ID_VIEW_TREE, QT_TRANSLATE_NOOP("Resources", "Show or hide the topic tree\nShow Tree")},
        {ID_VIEW_CODE, QT_TRANSLATE_NOOP("Resources", "Show or hide the code pane\nShow Code")},
        {ID_VIEW_PRESENT, QT_TRANSLATE_NOOP("Resources", "Show the canvas and the code full screen\nPresent")},
        {ID_VIEW_AUTOPLAY, QT_TRANSLATE_NOOP("Resources", "Play the lesson step by step, or stop playing\nPlay")},
        {ID_VIEW_SLOWER, QT_TRANSLATE_NOOP("Resources", "Wait longer between the steps while playing\nSlower")},
        {ID_VIEW_FASTER, QT_TRANSLATE_NOOP("Resources", "Wait less between the steps while playing\nFaster")},
        {ID_HELP_QUICK_START, QT_TRANSLATE_NOOP("Resources", "Open the Quick Start lesson\nQuick Start")},
        {ID_INDICATOR_ZOOM, QT_TRANSLATE_NOOP("Resources", "400%")},
        {ID_INDICATOR_PLAY, QT_TRANSLATE_NOOP("Resources", "Playing")},
        // "Ready", the lock indicators and the menu prompts are the framework's standard texts.
    });

    // One menu bar of three menus. An ampersand marks the mnemonic letter, and the text after a
    // tab is shown as the item's shortcut. Every shortcut shown here also appears in the
    // accelerator table below, e.g. Ctrl+P for ID_FILE_PRINT.
    AfxSetMenuTable(IDR_MAINFRAME, {
                                       {QT_TRANSLATE_NOOP("Resources", "&File"),
                                        {{QT_TRANSLATE_NOOP("Resources", "&Export..."), ID_FILE_EXPORT},
                                         {QT_TRANSLATE_NOOP("Resources", "&Print...\tCtrl+P"), ID_FILE_PRINT},
                                         {QT_TRANSLATE_NOOP("Resources", "E&xit\tCtrl+Q"), ID_APP_EXIT}}},
                                       {QT_TRANSLATE_NOOP("Resources", "&View"),
                                        {{QT_TRANSLATE_NOOP("Resources", "&Status Bar"), ID_VIEW_STATUS_BAR},
                                         {QT_TRANSLATE_NOOP("Resources", "Show &Tree\tCtrl+T"), ID_VIEW_TREE},
                                         {QT_TRANSLATE_NOOP("Resources", "Show &Code\tCtrl+L"), ID_VIEW_CODE},
                                         {QT_TRANSLATE_NOOP("Resources", "Zoom &In\tCtrl++"), ID_VIEW_ZOOM_IN},
                                         {QT_TRANSLATE_NOOP("Resources", "Zoom &Out\tCtrl+-"), ID_VIEW_ZOOM_OUT},
                                         {QT_TRANSLATE_NOOP("Resources", "&Actual Size\tCtrl+0"), ID_VIEW_ACTUAL_SIZE},
                                         {QT_TRANSLATE_NOOP("Resources", "&Fit"), ID_VIEW_ZOOM_FIT},
                                         {QT_TRANSLATE_NOOP("Resources", "&Present\tF11"), ID_VIEW_PRESENT},
                                         {QT_TRANSLATE_NOOP("Resources", "P&lay\tSpace"), ID_VIEW_AUTOPLAY},
                                         {QT_TRANSLATE_NOOP("Resources", "Slo&wer"), ID_VIEW_SLOWER},
                                         {QT_TRANSLATE_NOOP("Resources", "Fast&er"), ID_VIEW_FASTER}}},
                                       {QT_TRANSLATE_NOOP("Resources", "&Help"),
                                        {{QT_TRANSLATE_NOOP("Resources", "&Quick Start\tF1"), ID_HELP_QUICK_START},
                                         {QT_TRANSLATE_NOOP("Resources", "&About Tutorial..."), ID_APP_ABOUT}}},
                                   });

    // Some commands have two keys: Ctrl+= as well as Ctrl++ zooms in, and each edit command has a
    // second, older key. Several commands here have no menu item: Esc ends the full-screen
    // presentation, and the new, open, save, edit and pane-switching commands have only their
    // keys.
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
                                              {"Ctrl+Q", ID_APP_EXIT},
                                              {"F1", ID_HELP_QUICK_START},
                                              {"Ctrl+T", ID_VIEW_TREE},
                                              {"Ctrl+L", ID_VIEW_CODE},
                                              {"Ctrl++", ID_VIEW_ZOOM_IN},
                                              {"Ctrl+=", ID_VIEW_ZOOM_IN},
                                              {"Ctrl+-", ID_VIEW_ZOOM_OUT},
                                              {"Ctrl+0", ID_VIEW_ACTUAL_SIZE},
                                              {"F11", ID_VIEW_PRESENT},
                                              {"Esc", ID_VIEW_PRESENT_END},
                                              {"Space", ID_VIEW_AUTOPLAY},
                                          });

    // Dialog template: caption, width 235 and height 78, then the font's name and point size, then
    // the items. Each item gives its kind, its id (-1 for none), four numbers for its place and
    // size, its text, its style and its extended style; the icon adds IDR_MAINFRAME as its
    // picture. SS_NOPREFIX shows an ampersand in the title as it is. The edit's text is empty here
    // because CAboutDlg::OnInitDialog fills it, and the OK button is the only item text marked for
    // translation.
    AfxSetDialogTemplate(
        IDD_ABOUTBOX,
        {QT_TRANSLATE_NOOP("Resources", "About Intro to C++ Programming"),
         235,
         78,
         "MS Sans Serif",
         8,
         {
             {DlgItemKind::Icon, -1, 11, 17, 21, 20, "", 0, 0, IDR_MAINFRAME},
             {DlgItemKind::Static, -1, 47, 6, 123, 13, "Pexa Intro to C++ Programming", SS_NOPREFIX},
             // The About box puts the version text in the user's language.
             {DlgItemKind::Static, IDC_VERSION, 47, 23, 160, 31,
              "\nVersion " PROJECT_VERSION_STRING ", under the MIT License. The fonts are under the SIL "
              "Open Font License 1.1."},
             {DlgItemKind::DefPushButton, IDOK, 178, 6, 50, 14, QT_TRANSLATE_NOOP("Resources", "OK"), WS_TABSTOP},
             {DlgItemKind::Edit, IDC_WEB_ADDRESS, 48, 56, 102, 15, "", ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP,
              WS_EX_STATICEDGE},
         }});
}
