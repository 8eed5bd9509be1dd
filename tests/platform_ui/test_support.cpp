// Shared helpers of the window-layer tests.
#include "test_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProgressDialog>
#include <QTest>

#include "platform/ui/resource_tables.h"

// Fills the global string, menu, accelerator and dialog tables that the framework reads resources
// from. The global test environment calls it in its SetUp, which runs before any test creates a
// window.
void RegisterTestResources()
{
    AfxSetStringTable({
        {AFX_IDS_APP_TITLE, kTestTitle},
        {kTestResource, "Test Title\n\nTest\nTest Files (*.tst)\n.tst\nTest.Document\nTest Document"},
        {ID_TEST_COMMAND, "Run the test command\nTest"},
    });
    AfxSetMenuTable(kTestResource, {
        {"&File", {{"E&xit", ID_APP_EXIT}}},
        {"&View", {{"&Status Bar", ID_VIEW_STATUS_BAR}}},
        {"&Help", {{"&About Test...", ID_APP_ABOUT}, {"&Test", ID_TEST_COMMAND}}},
    });
    // Binds Ctrl+T to the test command, and F6 and Shift+F6 to ID_NEXT_PANE and ID_PREV_PANE, so
    // tests can reach these commands through key presses.
    AfxSetAcceleratorTable(kTestResource, {
        {"Ctrl+T", ID_TEST_COMMAND},
        {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},
    });
    // The icon item takes kTestResource as its resource number, and the edit item with id 1000 is
    // read-only.
    AfxSetDialogTemplate(kTestDialog, {"About Test", 235, 78, "MS Sans Serif", 8,
                                       {
                                           {DlgItemKind::Icon, -1, 11, 17, 21, 20, nullptr, 0, 0, kTestResource},
                                           {DlgItemKind::Static, -1, 47, 6, 123, 13, "Test Title", SS_NOPREFIX},
                                           {DlgItemKind::DefPushButton, IDOK, 178, 6, 50, 14, "OK", WS_TABSTOP},
                                           {DlgItemKind::Edit, 1000, 48, 56, 102, 15, "",
                                            ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_STATICEDGE},
                                       }});
}

// The condition is checked before the deadline, so a condition that already holds returns at once
// without running the event loop. Otherwise each pass lets QTest::qWait process events for about 5
// ms. A condition that turns true on the last pass still returns true.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

CModalAnswerer::CModalAnswerer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(20);
}

// Runs every 20 ms from m_timer. m_pAnswered is a QPointer, so it becomes null once the answered
// widget is deleted. A later dialog at the same address is therefore not taken for it. If the same
// dialog is still the active modal on the next poll, it is rejected rather than answered twice.
// m_nCount counts only the dialogs handed to the answer.
void CModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A progress window asks nothing: it goes away by itself when the work is done.
    if (!modal || qobject_cast<QProgressDialog*>(modal))
        return;
    if (modal == m_pAnswered) {
        RejectDialog(modal);  // the answer did not close it
        return;
    }
    m_pAnswered = modal;
    ++m_nCount;
    m_answer(modal);
}

// QDialog::reject ends a modal exec with Rejected; a widget that is not a QDialog only gets
// close().
void RejectDialog(QWidget* dialog)
{
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->reject();
    else
        dialog->close();
}
