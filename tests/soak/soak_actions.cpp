// The soak's actions on the real main window and the invariants checked after each of them.
#include "soak_actions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitterHandle>
#include <QTest>
#include <QTreeWidget>

#include "app/main_frame.h"
#include "views/code_view.h"
#include "views/data_view.h"
#include "views/kemo_doc.h"
#include "views/kemo_view.h"

// Starts the application and finds its pieces; any step that fails returns early and leaves the
// later pointers null, so IsReady stays false and Play reports that the window did not start.
CSoakWindow::CSoakWindow()
{
    if (!m_app.InitInstance())
        return;
    m_pFrame = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    if (!m_pFrame)
        return;
    // Exactly three panes are expected, in the order tree, canvas, list, the order Pane and every
    // click action rely on.
    const std::vector<CView*> panes = m_pFrame->GetPaneViews();
    if (panes.size() != 3)
        return;
    m_pTree = dynamic_cast<CKemoView*>(panes[0]);
    m_pCanvas = dynamic_cast<CDataView*>(panes[1]);
    m_pCode = dynamic_cast<CCodeView*>(panes[2]);
    if (m_pTree && m_pCanvas && m_pCode)
        m_pDoc = dynamic_cast<CKemoDoc*>(m_pTree->GetDocument());
    m_pFrame->GetWidget()->activateWindow();
}

CSoakWindow::~CSoakWindow() = default;

QWidget* CSoakWindow::Pane(int index) const
{
    CView* views[] = {m_pTree, m_pCanvas, m_pCode};
    return views[index % 3]->GetWidget();
}

namespace {
// Where input for a widget goes: a scrolled widget's viewport.
QWidget* InputTarget(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    return widget;
}

// A point anywhere in the widget, its edges included.
QPoint PointIn(QWidget* widget, int a, int b)
{
    // Scales a and b from [0, kArgRange) onto the widget: a = 5000 on a widget 800 wide gives x =
    // 400, and the largest a, 9999, gives 799.
    return QPoint(a * widget->width() / kArgRange, b * widget->height() / kArgRange);
}

// One fixed pane is clicked, or double-clicked with twice, at the point a and b pick, the press
// going to the viewport when the pane scrolls.
std::function<void(CSoakWindow&, int, int)> Click(int pane, Qt::MouseButton button, bool twice = false)
{
    return [pane, button, twice](CSoakWindow& w, int a, int b) {
        QWidget* target = InputTarget(w.Pane(pane));
        if (twice)
            QTest::mouseDClick(target, button, {}, PointIn(target, a, b));
        else
            QTest::mouseClick(target, button, {}, PointIn(target, a, b));
    };
}

QList<QSplitterHandle*> Handles(CSoakWindow& w)
{
    // Every splitter handle under the frame, in findChildren order; an action's a picks one by
    // index, so the choice follows that order.
    return w.m_pFrame->GetWidget()->findChildren<QSplitterHandle*>();
}

// A key pressed in a pane (a chooses which, as a click or F6 would have made it current).
std::function<void(CSoakWindow&, int, int)> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return [key, modifiers](CSoakWindow& w, int a, int) {
        // Focus is set first so the key goes where a user's focus would be; the key is sent to the
        // pane itself, not its viewport, and b is unused.
        QWidget* pane = w.Pane(a % 3);
        pane->setFocus();
        QTest::keyClick(pane, key, modifiers);
    };
}

// A shortcut of the main window, as the keyboard gives it.
std::function<void(CSoakWindow&, int, int)> Shortcut(const char* keys)
{
    return [keys](CSoakWindow& w, int, int) {
        QWidget* frame = w.m_pFrame->GetWidget();
        // Activated before each sequence, because window shortcuts only fire in the active window
        // and earlier actions may have changed which window that is.
        frame->activateWindow();
        QTest::keySequence(frame, QKeySequence(QString::fromLatin1(keys)));
    };
}

// A command of the main window's menu named by its title ("&View"); a picks the entry.
std::function<void(CSoakWindow&, int, int)> MenuEntry(const char* menuTitle)
{
    return [menuTitle](CSoakWindow& w, int a, int) {
        auto* window = qobject_cast<QMainWindow*>(w.m_pFrame->GetWidget());
        // Each top-level menu whose text matches exactly, ampersand included, gets one entry
        // triggered; a title without a submenu is skipped.
        for (QAction* menu : window->menuBar()->actions()) {
            if (menu->text() != QLatin1String(menuTitle) || !menu->menu())
                continue;
            QList<QAction*> entries;
            for (QAction* entry : menu->menu()->actions()) {
                // Only entries a user could pick count, so a always lands on something
                // triggerable; e.g. with 5 such entries, a = 12 triggers the third (12 % 5 = 2).
                if (!entry->isSeparator() && entry->isEnabled() && !entry->menu())
                    entries << entry;
            }
            if (!entries.isEmpty())
                entries[a % entries.size()]->trigger();
        }
    };
}

std::function<void(CSoakWindow&, int, int)> Command(UINT id)
{
    // Sends the id straight to the frame's command routing, with no key or menu in between; a and
    // b are unused.
    return [id](CSoakWindow& w, int, int) { w.m_pFrame->RouteCommand(id); };
}
} // namespace

const std::vector<SoakAction>& Actions()
{
    // Built once on first call and never changed, so pointers held by FindAction's callers and by
    // event lists stay valid for the whole run; names must be unique, since FindAction returns the
    // first match and case files name actions. The weights sum to 84, so click-canvas at 12 comes
    // about one event in seven.
    static const std::vector<SoakAction> actions = {
        {"click-tree", 8, Click(0, Qt::LeftButton)},
        {"right-click-tree", 2, Click(0, Qt::RightButton)},
        {"double-click-tree", 1, Click(0, Qt::LeftButton, true)},
        {"click-canvas", 12, Click(1, Qt::LeftButton)},
        {"right-click-canvas", 5, Click(1, Qt::RightButton)},
        {"double-click-canvas", 1, Click(1, Qt::LeftButton, true)},
        {"click-list", 6, Click(2, Qt::LeftButton)},
        {"right-click-list", 2, Click(2, Qt::RightButton)},
        {"double-click-list", 1, Click(2, Qt::LeftButton, true)},
        {"click-splitter", 2,
         [](CSoakWindow& w, int a, int b) {
             const auto handles = Handles(w);
             if (!handles.isEmpty())
                 QTest::mouseClick(handles[a % handles.size()], Qt::LeftButton, {},
                                   PointIn(handles[a % handles.size()], b, b));
         }},
        {"drag-splitter", 3,
         [](CSoakWindow& w, int a, int b) {
             const auto handles = Handles(w);
             if (handles.isEmpty())
                 return;
             QSplitterHandle* handle = handles[a % handles.size()];
             const QPoint from = handle->rect().center();
             // b is centred and scaled to a shift of -500 to 499 pixels: b = 7500 gives (7500 -
             // 5000) / 10 = 250, and b = 0 gives -500.
             const int delta = (b - kArgRange / 2) / 10;
             // A horizontal splitter's handle moves along x, a vertical one's along y; press, move
             // and release then go to the handle in that order.
             const QPoint to = from + (handle->orientation() == Qt::Horizontal ? QPoint(delta, 0) : QPoint(0, delta));
             QTest::mousePress(handle, Qt::LeftButton, {}, from);
             QTest::mouseMove(handle, to);
             QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
         }},
        {"key-left", 4, Key(Qt::Key_Left)},
        {"key-right", 4, Key(Qt::Key_Right)},
        {"key-up", 4, Key(Qt::Key_Up)},
        {"key-down", 4, Key(Qt::Key_Down)},
        {"key-home", 1, Key(Qt::Key_Home)},
        {"key-end", 1, Key(Qt::Key_End)},
        {"key-page-up", 1, Key(Qt::Key_PageUp)},
        {"key-page-down", 1, Key(Qt::Key_PageDown)},
        {"key-space", 1, Key(Qt::Key_Space)},
        {"key-return", 1, Key(Qt::Key_Return)},
        {"key-escape", 1, Key(Qt::Key_Escape)},
        {"key-tab", 1, Key(Qt::Key_Tab)},
        {"key-backtab", 1, Key(Qt::Key_Backtab, Qt::ShiftModifier)},
        {"key-f6", 1, Key(Qt::Key_F6)},
        {"key-shift-f6", 1, Key(Qt::Key_F6, Qt::ShiftModifier)},
        {"select-lesson", 4,
         [](CSoakWindow& w, int a, int) {
             QTreeWidget* tree = w.m_pTree->GetTreeCtrl().GetTreeWidget();
             QList<QTreeWidgetItem*> items;
             // Walks every item, children included, so the pick may land on an item that is not a
             // lesson; the window must still pass CheckInvariants afterwards.
             for (QTreeWidgetItemIterator it(tree); *it; ++it)
                 items << *it;
             if (!items.isEmpty())
                 tree->setCurrentItem(items[a % items.size()]);
         }},
        {"ctrl-n", 1, Shortcut("Ctrl+N")},
        {"resize", 2,
         [](CSoakWindow& w, int a, int b) { w.m_pFrame->GetWidget()->resize(1 + a / 8, 1 + b / 11); }},
        {"resize-tiny", 1, [](CSoakWindow& w, int a, int b) { w.m_pFrame->GetWidget()->resize(1 + a % 40, 1 + b % 40); }},
        {"resize-back", 1, [](CSoakWindow& w, int, int) { w.m_pFrame->GetWidget()->resize(800, 600); }},
        {"view-menu", 2, MenuEntry("&View")},
        {"status-bar", 1, Command(ID_VIEW_STATUS_BAR)},
        {"wait", 2, [](CSoakWindow&, int a, int) { QTest::qWait(a % 120); }},
    };
    return actions;
}

const SoakAction* FindAction(const std::string& name)
{
    // A linear search by exact name; null tells ReadCase that a case-file line is not an event.
    for (const SoakAction& action : Actions()) {
        if (name == action.name)
            return &action;
    }
    return nullptr;
}

// Returns the message of the first invariant that fails, in a fixed order, or an empty string; it
// reads m_pDoc and the three views unchecked, so it needs a window for which IsReady is true.
std::string CheckInvariants(CSoakWindow& w)
{
    CKemoDoc* doc = w.m_pDoc;
    const CTextListCtrl& list = w.m_pCode->GetListCtrl();
    QTreeWidget* tree = w.m_pTree->GetTreeCtrl().GetTreeWidget();
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    // Only the first selected item's column-0 text is used; text that names no lesson just makes
    // selectedIsLesson false.
    const QString selectedText = selected.isEmpty() ? QString() : selected.first()->text(0);
    const bool selectedIsLesson = doc->m_mapUseCases.count(CString::FromQString(selectedText)) > 0;
    const CSceneReveal& reveal = w.m_pCanvas->Painter().m_reveal;
    // With no current lesson the tree must not select a lesson, the list must be empty with no row
    // selected (-1), and the canvas must be idle.
    if (!doc->HasCurrentCase()) {
        if (selectedIsLesson)
            return "the tree selects the lesson " + selectedText.toStdString() + " but no lesson is current";
        if (list.GetCount() != 0 || list.GetCurSel() != -1)
            return "the list shows steps while no lesson is current";
        if (reveal.IsRevealing())
            return "the canvas reveals while no lesson is current";
        return {};
    }
    CUseCase& lesson = doc->GetCurrentCase();
    const int steps = int(lesson.m_steps.size());
    // -1 is the only value allowed below zero and means no step chosen; a lesson of 4 steps allows
    // -1 to 3.
    if (lesson.m_nCurrentStep < -1 || lesson.m_nCurrentStep >= steps)
        return "the current step " + std::to_string(lesson.m_nCurrentStep) + " is outside the lesson's " +
               std::to_string(steps) + " steps";
    // An empty or multiple selection fails here even when the first item names the current lesson.
    if (selected.size() != 1 || !(CString::FromQString(selectedText) == doc->GetCurrentCaseName()))
        return "the tree selects \"" + selectedText.toStdString() + "\", the current lesson is " +
               doc->GetCurrentCaseName().str();
    if (list.GetCount() != steps)
        return "the list has " + std::to_string(list.GetCount()) + " rows for " + std::to_string(steps) + " steps";
    // A current step of -1 must match the list's no-selection value, also -1.
    if (list.GetCurSel() != lesson.m_nCurrentStep)
        return "the list selects row " + std::to_string(list.GetCurSel()) + ", the current step is " +
               std::to_string(lesson.m_nCurrentStep);
    // A reveal shows frames 1 to the last; one past the last (frame 1 of a step without frames) is the
    // frame at which it ends, on the next paint or tick.
    const size_t frames = lesson.m_nCurrentStep < 0 ? 0 : lesson.m_steps[size_t(lesson.m_nCurrentStep)].m_frames.size();
    // Worked through: a step with 3 frames lets m_nFrame be at most 3 and fails at 4, while a step
    // with no frames allows 1; with no current step the check is skipped.
    if (reveal.IsRevealing() && lesson.m_nCurrentStep >= 0 && reveal.m_nFrame > std::max<size_t>(frames, 1))
        return "the canvas reveals frame " + std::to_string(reveal.m_nFrame) + " of a step with " +
               std::to_string(frames) + " frames";
    return {};
}
