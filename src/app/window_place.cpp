// The main window's place, splitters and lesson, kept in the settings.
#include "app/window_place.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "app/main_frame.h"
#include "views/kemo_doc.h"
#include "views/kemo_view.h"

namespace {
const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kSplitters[] = {QStringLiteral("Window/Splitter"), QStringLiteral("Window/RightSplitter")};
const QString kLesson = QStringLiteral("Window/Lesson");
const QString kStep = QStringLiteral("Window/Step");
constexpr double kMostTreeShare = 0.24;

// Index 0 is the outer splitter and any other index the right one; the result is null when that
// splitter's widget is not a QSplitter.
QSplitter* Splitter(CMainFrame* frame, int index)
{
    CSplitterWnd& wnd = index == 0 ? frame->m_wndSplitter : frame->m_wndRightSplitter;
    return qobject_cast<QSplitter*>(wnd.GetWidget());
}

// Null when the frame has no active document or when that document is not a CKemoDoc.
CKemoDoc* Document(CMainFrame* frame) { return dynamic_cast<CKemoDoc*>(frame->GetActiveDocument()); }
} // namespace

void PlaceMainWindow(CMainFrame* frame, QSettings& settings)
{
    QWidget* main = frame->GetWidget();
    if (!main)
        return;
    const QByteArray geometry = settings.value(kGeometry).toByteArray();
    // The splitters are restored only together with a kept geometry that the window accepts. A
    // missing or rejected geometry falls through to the first-time placement and leaves the
    // splitters as they are.
    if (!geometry.isEmpty() && main->restoreGeometry(geometry)) {
        for (int i = 0; i < 2; ++i) {
            if (QSplitter* splitter = Splitter(frame, i))
                splitter->restoreState(settings.value(kSplitters[i]).toByteArray());
        }
        return;
    }
    // The first time: the screen's area that panels leave free, not the whole screen.
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    // When the available area equals the whole screen, nothing is set and the window keeps the
    // size and place it was given.
    if (screen && screen->availableGeometry() != screen->geometry()) {
        main->setGeometry(screen->availableGeometry());
        main->setWindowState(main->windowState() | Qt::WindowMaximized);
    }
}

void RememberMainWindow(CMainFrame* frame, QSettings& settings)
{
    QWidget* main = frame->GetWidget();
    if (!main)
        return;
    settings.setValue(kGeometry, main->saveGeometry());
    for (int i = 0; i < 2; ++i) {
        if (QSplitter* splitter = Splitter(frame, i))
            settings.setValue(kSplitters[i], splitter->saveState());
    }
    // Without a current case the lesson keys are removed, so that ResumeLesson at the next start
    // finds an empty name and opens nothing.
    CKemoDoc* doc = Document(frame);
    if (doc && doc->HasCurrentCase()) {
        settings.setValue(kLesson, doc->GetCurrentCaseName().ToQString());
        settings.setValue(kStep, doc->GetCurrentCase().m_nCurrentStep);
    } else {
        settings.remove(kLesson);
        settings.remove(kStep);
    }
}

void FitTreeToLessonNames(CMainFrame* frame, const QSettings& settings)
{
    const std::vector<CView*> panes = frame->GetPaneViews();
    auto* tree = panes.empty() ? nullptr : dynamic_cast<CKemoView*>(panes[0]);
    QSplitter* splitter = Splitter(frame, 0);
    // This runs only when no outer splitter state was kept, and only for a tree pane beside
    // exactly one other pane.
    if (settings.contains(kSplitters[0]) || !tree || !splitter || splitter->count() != 2)
        return;
    // Every name counts, also those of closed chapters: the tree is measured opened up, then closed again.
    QTreeWidget* widget = tree->GetTreeCtrl().GetTreeWidget();
    // Closed chapters are noted first so that expandAll, which the measurement needs, can be
    // undone for just those items; chapters the learner had opened stay open.
    QList<QTreeWidgetItem*> closed;
    for (QTreeWidgetItemIterator it(widget); *it; ++it) {
        if ((*it)->childCount() != 0 && !(*it)->isExpanded())
            closed << *it;
    }
    widget->expandAll();
    // The cast reaches QAbstractItemView's public sizeHintForColumn, which QTreeView redeclares as
    // protected; the virtual call still runs the tree's own override.
    const int names = static_cast<const QAbstractItemView*>(widget)->sizeHintForColumn(0);
    for (QTreeWidgetItem* item : closed)
        item->setExpanded(false);
    // The pane holds the list's frame and a vertical scroll bar besides the names.
    const int needed = names + 2 * widget->frameWidth() + widget->verticalScrollBar()->sizeHint().width() +
                       std::max(0, tree->GetWidget()->width() - widget->width());
    // The canvas keeps the most of the window: the tree grows from its fifth to no more than kMostTreeShare.
    const QList<int> sizes = splitter->sizes();
    // Example: splitter sizes 200 and 800 give a total of 1000 and a cap of 240. Needing 180, a
    // tree already 200 wide is left as it is; needing 300, it becomes 240 and the canvas 760. The
    // tree never shrinks here.
    const int total = sizes.value(0) + sizes.value(1);
    const int width = std::min(needed, int(total * kMostTreeShare));
    if (sizes.value(0) >= width)
        return;
    splitter->setSizes({width, total - width});
}

void ResumeLesson(CMainFrame* frame, QSettings& settings)
{
    const QString lesson = settings.value(kLesson).toString();
    CKemoDoc* doc = Document(frame);
    const std::vector<CView*> panes = frame->GetPaneViews();
    auto* tree = panes.empty() ? nullptr : dynamic_cast<CKemoView*>(panes[0]);
    if (lesson.isEmpty() || !doc || !tree)
        return;
    QTreeWidget* widget = tree->GetTreeCtrl().GetTreeWidget();
    // Lessons are matched by exact name anywhere in the tree, and the first leaf with that name is
    // used.
    for (QTreeWidgetItem* item : widget->findItems(lesson, Qt::MatchExactly | Qt::MatchRecursive)) {
        if (item->childCount() != 0)
            continue;  // a chapter of the same name
        // The document's current case is compared after the item is selected; when it is not the
        // kept lesson, no step is applied.
        widget->setCurrentItem(item);
        if (!doc->HasCurrentCase() || doc->GetCurrentCaseName().ToQString() != lesson)
            return;
        const int step = settings.value(kStep, -1).toInt();
        if (step >= 0) {
            // A kept step past the lesson's end is clamped to the last step: step 9 of a 4-step
            // lesson becomes 3.
            doc->m_nRequestedStep = std::min(step, int(doc->GetCurrentCase().m_steps.size()) - 1);
            doc->UpdateAllViews(nullptr, HINT_GO_TO_STEP, nullptr);
        }
        return;
    }
}
