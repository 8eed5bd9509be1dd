// Message boxes over QMessageBox.
#include "platform/ui/message_box.h"

#include <QMessageBox>

#include "platform/cstring.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

// The box is parented to the main window's widget when there is one, and is titled with the
// application's name, or left untitled when there is no application object.
int AfxMessageBox(const CString& text, UINT nType)
{
    CWnd* main = AfxGetMainWnd();
    CWinApp* app = AfxGetApp();
    QMessageBox box(main ? main->GetWidget() : nullptr);
    box.setWindowTitle(app ? app->GetAppName().ToQString() : QString());
    box.setText(text.ToQString());
    // Only the icon bits (nType & 0xF0) are compared, so an icon combined with a button code still
    // matches; any other icon value leaves the box without an icon.
    if ((nType & 0xF0) == MB_ICONEXCLAMATION)
        box.setIcon(QMessageBox::Warning);
    else if ((nType & 0xF0) == MB_ICONQUESTION)
        box.setIcon(QMessageBox::Question);
    // Only the low four bits choose the buttons; any code but MB_YESNOCANCEL gets a lone OK
    // button.
    if ((nType & 0x0F) == MB_YESNOCANCEL) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    // A box closed without a clicked button that maps here falls to the default case and reports
    // IDCANCEL.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Ok: return IDOK;
    default: return IDCANCEL;
    }
}
