// Frame window and splitters: start-up order, pane layout from ideal sizes, caption, menus and
// prompts, status bar, command routing, accelerators and pane activation, closing and dropped files.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app_fixture.h"
#include "platform/ui/doc_template.h"

namespace {
// Helpers on top of CAppFixture that reach the Qt widgets behind the frame: the main window, a
// menu-bar menu by index, an item within that menu, and the text of a status bar pane.
class CFrameTest : public CAppFixture {
protected:
    QMainWindow* Main() { return static_cast<QMainWindow*>(m_app.Frame()->GetWidget()); }
    QMenu* Menu(int index) { return Main()->menuBar()->actions().at(index)->menu(); }
    QAction* Item(int menu, int item) { return Menu(menu)->actions().at(item); }
    CString Pane(int index) { return m_app.Frame()->m_wndStatusBar.GetPaneText(index); }
    // Keyboard tests need an active window. A failed ASSERT in this helper returns only from the
    // helper, not from the test.
    void Activate()
    {
        Main()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main()));
    }
};

TEST_F(CFrameTest, StartUpCreatesViewsInPaneOrderThenGivesThemTheirInitialUpdate)
{
    // Expected order: File New runs first, then the document is built and the three views are
    // created in pane order. The base frame OnCreate builds them before CTestFrame adds its status
    // bar. The document is then initialised, and after that each view gets its initial update.
    Start();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"app:filenew", "doc:construct", "view0:create", "view1:create",
                                                   "view2:create", "frame:statusbar", "doc:new", "view0:initial",
                                                   "view1:initial", "view2:initial"}));
    CTestDoc* doc = m_app.Document();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetViews().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->GetViews()[size_t(i)], m_app.View(i)) << "registered in creation order";
    EXPECT_EQ(m_app.Frame()->GetActiveView(), m_app.View(0)) << "the first pane is active";
    EXPECT_TRUE(Main()->isVisible());
    // Only the application title, because CTestFrame clears FWS_ADDTOTITLE unless
    // s_bKeepAddToTitle is set.
    EXPECT_EQ(Main()->windowTitle(), kTestTitle);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(m_unexpectedModals.isEmpty());
}

TEST_F(CFrameTest, PanesStartAtTheirIdealSizesAndTheLastPaneTakesTheRest)
{
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main()));
    // m_rcClient is the client rectangle that OnCreateClient captured and used to size the panes.
    const CRect client = m_app.Frame()->m_rcClient;
    EXPECT_EQ(client.Width(), 1000);
    QWidget* left = m_app.View(0)->GetWidget();
    QWidget* top = m_app.View(1)->GetWidget();
    QWidget* bottom = m_app.View(2)->GetWidget();
    QWidget* right = m_app.Frame()->m_wndRightSplitter.GetWidget();
    // Splitter layout settles through the event loop, so the test waits for non-zero pane sizes.
    ASSERT_TRUE(WaitUntil([&] { return left->width() > 0 && top->height() > 0; }));

    // Ideal sizes come from CTestFrame::OnCreateClient: the left pane is a fifth of the width (200
    // of 1000), and the top right pane is two thirds of the height.
    EXPECT_EQ(left->width(), client.Width() / 5);
    EXPECT_EQ(top->height(), 2 * client.Height() / 3);
    EXPECT_GT(bottom->height(), 0);
    // The two right panes and the handle between them fill the right splitter exactly, and the
    // left pane and right splitter fill the outer splitter the same way.
    EXPECT_EQ(top->height() + bottom->height() + static_cast<QSplitter*>(right)->handleWidth(), right->height());
    EXPECT_EQ(left->width() + right->width() + static_cast<QSplitter*>(Main()->centralWidget())->handleWidth(),
              Main()->centralWidget()->width());
    EXPECT_EQ(left->height(), right->height());

    // A bigger window goes to the last panes; the ideal sizes stay.
    Main()->resize(1200, 900);
    ASSERT_TRUE(WaitUntil([&] { return Main()->width() == 1200; }));
    EXPECT_EQ(left->width(), client.Width() / 5);
    EXPECT_EQ(top->height(), 2 * client.Height() / 3);
}

TEST_F(CFrameTest, SplitterPaneIdsAndLimits)
{
    CSplitterWnd splitter;
    // Pane ids start at AFX_IDW_PANE_FIRST, step by one per column and by 16 per row, so row 1,
    // column 0 is the first id plus 16.
    EXPECT_EQ(splitter.IdFromRowCol(0, 0), int(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(splitter.IdFromRowCol(0, 1), int(AFX_IDW_PANE_FIRST) + 1);
    EXPECT_EQ(splitter.IdFromRowCol(1, 0), int(AFX_IDW_PANE_FIRST) + 16);
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, nullptr, 0, CRect(0, 0, 100, 100), nullptr, 1));
    EXPECT_FALSE(splitter.CreateStatic(&parent, 2, 2)) << "one row or one column";
    ASSERT_TRUE(splitter.CreateStatic(&parent, 1, 2));
    // Column 2 does not exist in a 1 x 2 splitter.
    EXPECT_FALSE(splitter.CreateView(0, 2, NewObject<CTestView>, CSize(10, 10), nullptr)) << "no such pane";
    EXPECT_TRUE(splitter.CreateView(0, 1, NewObject<CTestView>, CSize(10, 10), nullptr));
    EXPECT_FALSE(splitter.CreateView(0, 1, NewObject<CTestView>, CSize(10, 10), nullptr)) << "pane taken";
}

TEST_F(CFrameTest, CaptionAddsTheDocumentTitleOnlyWithAddToTitle)
{
    // Set before Start so that CTestFrame::PreCreateWindow keeps FWS_ADDTOTITLE.
    CTestFrame::s_bKeepAddToTitle = true;
    Start();
    EXPECT_EQ(Main()->windowTitle(), QString("Untitled - ") + kTestTitle);
}

TEST_F(CFrameTest, MenusComeFromTheTableAndShowTheirPrompts)
{
    Start();
    // Three menus: File, then the View menu used by the status bar test, then Help.
    ASSERT_EQ(Main()->menuBar()->actions().size(), 3);
    EXPECT_EQ(Main()->menuBar()->actions().at(0)->text(), "&File");
    EXPECT_EQ(Main()->menuBar()->actions().at(2)->text(), "&Help");
    EXPECT_EQ(Item(0, 0)->text(), "E&xit");

    // One pane per entry in CTestFrame's indicator table: the message pane, then the caps, num and
    // scroll lock indicators.
    ASSERT_EQ(m_app.Frame()->m_wndStatusBar.GetCount(), 4);
    EXPECT_EQ(Pane(0), "Ready");
    EXPECT_EQ(Pane(1), "") << "Caps Lock is off";

    // Hovering an item while its menu is open puts the item's prompt in pane 0; closing both menus
    // brings back "Ready".
    Menu(0)->popup(QPoint(0, 0));
    Item(0, 0)->hover();
    EXPECT_EQ(Pane(0), "Quit the application; prompts to save documents");
    Menu(2)->popup(QPoint(0, 0));
    Item(2, 1)->hover();
    EXPECT_EQ(Pane(0), "Run the test command");
    Menu(2)->hide();
    Menu(0)->hide();
    EXPECT_EQ(Pane(0), "Ready");
}

TEST_F(CFrameTest, ViewStatusBarTogglesTheBarAndItsCheckMark)
{
    Start();
    QStatusBar* bar = Main()->statusBar();
    ASSERT_EQ(bar, m_app.Frame()->m_wndStatusBar.GetWidget());
    // The first View item toggles the status bar, and its check mark is read each time with the
    // menu popped up.
    Menu(1)->popup(QPoint(0, 0));
    EXPECT_TRUE(Item(1, 0)->isChecked());
    Item(1, 0)->trigger();
    Menu(1)->hide();
    EXPECT_TRUE(bar->isHidden());
    Menu(1)->popup(QPoint(0, 0));
    EXPECT_FALSE(Item(1, 0)->isChecked());
    Menu(1)->hide();
    // The same command routed without the menu shows the bar again.
    EXPECT_TRUE(m_app.Frame()->RouteCommand(ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(bar->isHidden());
}

struct RouteCase {
    TestHandler handler;
    std::vector<std::string> asked;
    BOOL handled;
};

TEST_F(CFrameTest, CommandsGoToTheActiveViewItsDocumentTheFrameAndTheApplication)
{
    Start();
    // The route runs through the active view (view 0), its document, the frame and the
    // application, and stops at the first one that claims the command. In test_app.cpp each
    // OnCommand logs its name and then claims the command only when g_testHandler names it. With
    // None, all four are asked and the result is FALSE.
    const RouteCase cases[] = {
        {TestHandler::View, {"view0:command"}, TRUE},
        {TestHandler::Document, {"view0:command", "doc:command"}, TRUE},
        {TestHandler::Frame, {"view0:command", "doc:command", "frame:command"}, TRUE},
        {TestHandler::App, {"view0:command", "doc:command", "frame:command", "app:command"}, TRUE},
        {TestHandler::None, {"view0:command", "doc:command", "frame:command", "app:command"}, FALSE},
    };
    // Drops the start-up log so that only routing shows up.
    TakeLog();
    for (const RouteCase& c : cases) {
        g_testHandler = c.handler;
        EXPECT_EQ(m_app.Frame()->RouteCommand(ID_TEST_COMMAND), c.handled);
        EXPECT_EQ(TakeLog(), c.asked) << "handler " << int(c.handler);
    }
    // Commands nobody handles (edit commands here) do nothing at all.
    EXPECT_FALSE(m_app.Frame()->RouteCommand(ID_EDIT_PASTE));
    EXPECT_TRUE(m_unexpectedModals.isEmpty());
}

TEST_F(CFrameTest, AcceleratorsRouteCommandsAndF6MovesBetweenPanes)
{
    Start();
    Activate();
    CTestFrame* frame = m_app.Frame();
    std::vector<int> active;
    // F6 moves forward through the panes from view 0: 1, 2, wrapping to 0, then 1. Shift+F6 then
    // moves back to 0.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(Main(), Qt::Key_F6);
        active.push_back(static_cast<CTestView*>(frame->GetActiveView())->Index());
    }
    QTest::keyClick(Main(), Qt::Key_F6, Qt::ShiftModifier);
    active.push_back(static_cast<CTestView*>(frame->GetActiveView())->Index());
    EXPECT_EQ(active, (std::vector<int>{1, 2, 0, 1, 0}));
    // Keyboard focus follows the active pane.
    EXPECT_TRUE(m_app.View(0)->GetWidget()->hasFocus());

    TakeLog();
    g_testHandler = TestHandler::Frame;
    // Ctrl+T, sent to the focused view, reaches the test command and goes along the same route,
    // stopping at the frame.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"view0:command", "doc:command", "frame:command"}));
}

TEST_F(CFrameTest, ClickingAViewMakesItActive)
{
    Start();
    Activate();
    // A click near the top-left corner of the bottom right pane.
    QTest::mouseClick(m_app.View(2)->GetWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_app.Frame()->GetActiveView(), m_app.View(2));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Lock states reach the frame only through the native modifiers of key events, so the test passes
// native modifier masks in a key release to the first view and reads the three indicator panes.
TEST_F(CFrameTest, LockIndicatorsShowWhileTheWindowSystemReportsTheLockOn)
{
    Start();
    auto keyWithLocks = [&](unsigned nativeModifiers) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 0, 0, nativeModifiers);
        QApplication::sendEvent(m_app.View(0)->GetWidget(), &release);
        return std::vector<std::string>{Pane(1).GetString(), Pane(2).GetString(), Pane(3).GetString()};
    };
    EXPECT_EQ(keyWithLocks(0x02), (std::vector<std::string>{"CAP", "", ""}));
    EXPECT_EQ(keyWithLocks(0x12), (std::vector<std::string>{"CAP", "NUM", ""}));
    EXPECT_EQ(keyWithLocks(0x00), (std::vector<std::string>{"", "", ""}));
}
#endif

TEST_F(CFrameTest, ExitClosesTheWindowAskingOnlyForAModifiedDocument)
{
    Start();
    // A modified document makes Exit ask whether to save.
    m_app.Document()->SetModifiedFlag();
    QString question;
    // The fixture hands each modal window to m_onModal; this one records the question and cancels.
    m_onModal = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Cancel)->click();
    };
    Item(0, 0)->trigger();
    EXPECT_EQ(question, "Save changes to Untitled?");
    EXPECT_TRUE(Main()->isVisible()) << "cancelled";

    // Answering No closes the window without saving.
    m_onModal = [&](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); };
    Item(0, 0)->trigger();
    EXPECT_FALSE(Main()->isVisible());
    // Two questions so far, one for each Exit on the modified document.
    EXPECT_EQ(m_modals.Count(), 2);

    m_app.Document()->SetModifiedFlag(FALSE);
    // Shown again for a third Exit, this time with the document unmodified.
    Main()->show();
    Item(0, 0)->trigger();
    EXPECT_FALSE(Main()->isVisible());
    EXPECT_EQ(m_modals.Count(), 2) << "no question for an unmodified document";
}

TEST_F(CFrameTest, DroppedFileIsOpened)
{
    Start();
    // The directory and the file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("dropped.tst");
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_TRUE(Main()->acceptDrops());
    TakeLog();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // The drag must be accepted on entry, or the drop would not be delivered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Main(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Main(), &drop);

    // Opening the file logs doc:open and then gives all three views a new initial update. No
    // doc:construct appears, so no new document object is built.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"doc:open", "view0:initial", "view1:initial", "view2:initial"}));
    EXPECT_EQ(m_app.Document()->GetPathName().ToQString(), path);
}
} // namespace
