// Frame window over QMainWindow: menus and shortcuts from the resource tables, command routing, the
// active pane, the caption, closing and dropped files.
#include "platform/ui/frame_wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>

#include "platform/safe_files.h"
#include "platform/ui/create_context.h"
#include "platform/ui/document.h"
#include "platform/ui/resource_tables.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {
// Looks the frame up from the widget on every call instead of holding a pointer to it. The result
// is null when the widget's window is not a frame. Each event handler and signal lambda in this
// file reaches the frame through this lookup.
CFrameWnd* FrameOf(const QWidget* widget) { return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(widget)); }

// The view a widget belongs to: the widget's own window or the nearest one around it that is a view.
CView* ViewOf(const QWidget* widget)
{
    // Walks outward from the window that holds the widget, so focus on an inner child of a view
    // still counts as that view. Returns null when no window on the way up is a view.
    for (CWnd* wnd = CWnd::FromChildHandle(widget); wnd; wnd = wnd->GetParent()) {
        if (auto* view = dynamic_cast<CView*>(wnd))
            return view;
    }
    return nullptr;
}

// Depth-first search. A view is added and not searched further, and a splitter's widgets are
// visited in index order, nested splitters included, which gives the pane order. Any other widget
// and everything under it is skipped.
void CollectViews(QWidget* widget, std::vector<CView*>& views)
{
    if (!widget)
        return;
    if (auto* view = dynamic_cast<CView*>(CWnd::FromHandle(widget))) {
        views.push_back(view);
    } else if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            CollectViews(splitter->widget(i), views);
    }
}

// Returns the text before the first newline, or all of it when there is none: "Open\nOpens a file"
// gives "Open". The frame title and the status-bar prompt both use only this first line of their
// resource string.
CString FirstLine(const CString& text)
{
    const int end = text.Find('\n');
    return end < 0 ? text : text.Left(end);
}
} // namespace

// The frame's widget: it asks the frame before closing (and then only hides) and opens dropped files.
class CFrameWidget : public QMainWindow {
public:
protected:
    // The window stays open when the frame refuses, that is, when its document's SaveModified
    // returns FALSE. A widget with no frame behind it closes.
    void closeEvent(QCloseEvent* event) override
    {
        CFrameWnd* frame = FrameOf(this);
        if (frame && !frame->CanClose())
            event->ignore();
        else
            event->accept();
    }
    // Only drags that carry URLs are accepted, so no other payload reaches dropEvent.
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        CFrameWnd* frame = FrameOf(this);
        // Each local file among the dropped URLs is opened in turn and non-local URLs are skipped.
        // The drop is accepted even when nothing was opened.
        for (const QUrl& url : event->mimeData()->urls()) {
            if (frame && url.isLocalFile())
                frame->OpenDroppedFile(PathFromText(url.toLocalFile()));
        }
        event->acceptProposedAction();
    }
};

// Finds the nearest frame among the ancestors, not counting this window itself, so a frame gets an
// enclosing frame or null.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* wnd = GetParent(); wnd; wnd = wnd->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(wnd))
            return frame;
    }
    return nullptr;
}

// LoadFrame checks this flag when creation fails before a widget exists.
CFrameWnd::CFrameWnd() { m_bAutoDelete = TRUE; }

CFrameWnd::~CFrameWnd()
{
    // Clearing the application's main-window pointer stops it from pointing at a destroyed frame.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

// Accepts every CREATESTRUCT unchanged. When a subclass returns FALSE, LoadFrame fails.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_strTitle = FirstLine(AfxLoadString(nIDResource));
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.lpszName = m_strTitle.GetString();
    cs.lpCreateParams = pContext;
    // Calling LoadFrame on a frame that already has a widget fails without deleting the frame. A
    // refusal from PreCreateWindow deletes an auto-deleting frame, so callers must not use the
    // object after FALSE.
    if (GetWidget() || !PreCreateWindow(cs)) {
        if (m_bAutoDelete && !GetWidget())
            delete this;
        return FALSE;
    }
    auto* widget = new CFrameWidget;
    // The icon is optional. It is set only when a resource named after the number exists; for
    // example, 128 looks for ":/icons/128.png".
    if (QFile::exists(QStringLiteral(":/icons/%1.png").arg(nIDResource)))
        widget->setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(nIDResource)));
    // The menu and accelerators exist before OnCreate, as the program's creation code expects.
    BuildMenu(widget, nIDResource);
    BuildAccelerators(widget, nIDResource);
    // Focus moving into a view inside this frame's window makes that view the active one. Focus
    // leaving the application (now is null) or moving to another window keeps the previous active
    // view, so commands still reach it.
    QObject::connect(qApp, &QApplication::focusChanged, widget, [widget](QWidget*, QWidget* now) {
        CFrameWnd* frame = FrameOf(widget);
        if (!frame || !now || now->window() != widget)
            return;
        if (CView* view = ViewOf(now))
            frame->m_pActiveViewWidget = view->GetWidget();
    });
    cs.style &= ~WS_VISIBLE;  // shown by InitialUpdateFrame
    (void)pParentWnd;  // frames are top-level windows
    // The frame is top-level, so it gets no parent and the child id 0.
    return CreateFromWidget(widget, cs, nullptr, 0);
}

void CFrameWnd::BuildMenu(QWidget* pFrame, UINT nIDResource)
{
    // Without a table the menu bar stays empty. Otherwise there is one menu per popup, in table
    // order.
    const std::vector<MENUPOPUPDEF>* table = AfxFindMenuTable(nIDResource);
    if (!table)
        return;
    QMenuBar* bar = static_cast<QMainWindow*>(pFrame)->menuBar();
    for (const MENUPOPUPDEF& popup : *table) {
        QMenu* menu = bar->addMenu(AfxTranslateResource(popup.pszText).ToQString());
        // Closing a menu puts the idle message back over the prompt that hovering an item left in
        // the status bar.
        QObject::connect(menu, &QMenu::aboutToHide, pFrame, [pFrame] {
            if (CFrameWnd* frame = FrameOf(pFrame))
                frame->ShowIdleMessage();
        });
        for (const MENUITEMDEF& item : popup.items) {
            QAction* action = menu->addAction(AfxTranslateResource(item.pszText).ToQString());
            const UINT id = item.nID;
            // The command number kept in the action's data is what GetMenuAction searches for.
            action->setData(id);
            // Only the Status Bar item is checkable. Its action is kept so that both the menu's
            // aboutToShow and the OnCommand toggle can set its check.
            if (id == ID_VIEW_STATUS_BAR) {
                action->setCheckable(true);
                m_pStatusBarAction = action;
            }
            QObject::connect(action, &QAction::triggered, pFrame, [pFrame, id] {
                if (CFrameWnd* frame = FrameOf(pFrame))
                    frame->RouteCommand(id);
            });
            QObject::connect(action, &QAction::hovered, pFrame, [pFrame, id] {
                if (CFrameWnd* frame = FrameOf(pFrame))
                    frame->ShowPrompt(id);
            });
        }
        // Every menu refreshes the check mark each time it opens, so the mark matches the bar even
        // when other code hid it. The item is checked only when a status bar exists and is not
        // hidden.
        QObject::connect(menu, &QMenu::aboutToShow, pFrame, [pFrame] {
            CFrameWnd* frame = FrameOf(pFrame);
            if (frame && frame->m_pStatusBarAction)
                frame->m_pStatusBarAction->setChecked(frame->m_pStatusBarWidget &&
                                                      !frame->m_pStatusBarWidget->isHidden());
        });
    }
}

void CFrameWnd::BuildAccelerators(QWidget* pFrame, UINT nIDResource)
{
    const std::vector<ACCELDEF>* table = AfxFindAcceleratorTable(nIDResource);
    if (!table)
        return;
    for (const ACCELDEF& accel : *table) {
        // The key text is read as Qt's portable key-sequence text. The shortcut is parented to the
        // frame widget, and its command is routed the same way as a menu item's.
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(accel.pszKeys), QKeySequence::PortableText),
                                       pFrame);
        const UINT id = accel.nCmd;
        QObject::connect(shortcut, &QShortcut::activated, pFrame, [pFrame, id] {
            if (CFrameWnd* frame = FrameOf(pFrame))
                frame->RouteCommand(id);
        });
    }
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The create params carry the context passed to LoadFrame. The client area is built only after
    // the base OnCreate succeeds.
    if (!OnCreateClient(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams)))
        return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // With no context or no view class, the frame starts with an empty client area and still
    // succeeds.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) ? TRUE : FALSE;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    // The context's view class acts as a factory that returns a new view object.
    CView* view = pContext && pContext->m_pNewViewClass ? pContext->m_pNewViewClass() : nullptr;
    if (!view)
        return nullptr;
    // The zero rectangle does no harm for the first pane, because PlaceChild makes a child with
    // AFX_IDW_PANE_FIRST the central widget, and the main window sizes that widget.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;  // the view went with its window
    return view;
}

void CFrameWnd::PlaceChild(QWidget* pChild, UINT nID, const CRect& rect)
{
    auto* main = static_cast<QMainWindow*>(GetWidget());
    // A status bar is recognised by both its type and its id. A QStatusBar with another id, or
    // another widget with the status-bar id, falls through to the base placement.
    if (auto* bar = qobject_cast<QStatusBar*>(pChild); bar && nID == AFX_IDW_STATUS_BAR) {
        main->setStatusBar(bar);
        m_pStatusBarWidget = bar;
    } else if (nID == AFX_IDW_PANE_FIRST) {
        // This replaces any earlier central widget, which QMainWindow deletes.
        main->setCentralWidget(pChild);
    } else {
        CWnd::PlaceChild(pChild, nID, rect);
    }
}

// m_pStatusBarWidget is a QPointer, so once the bar's widget is destroyed this lookup starts from
// null.
CStatusBar* CFrameWnd::GetStatusBar() const { return dynamic_cast<CStatusBar*>(CWnd::FromHandle(m_pStatusBarWidget)); }

CView* CFrameWnd::GetActiveView() const { return dynamic_cast<CView*>(CWnd::FromHandle(m_pActiveViewWidget)); }

// bNotify is ignored. Passing null clears the active view and leaves the focus where it is.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL)
{
    m_pActiveViewWidget = pViewNew ? pViewNew->GetWidget() : nullptr;
    if (pViewNew)
        pViewNew->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    if (CView* view = GetActiveView())
        return view->GetDocument();
    // With no active view, the first pane's document stands in, so the caption and CanClose work
    // before any view has had focus.
    const std::vector<CView*> views = GetPaneViews();
    return views.empty() ? nullptr : views.front()->GetDocument();
}

QAction* CFrameWnd::GetMenuAction(UINT nID) const
{
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main)
        return nullptr;
    // Searches only the direct items of each menu-bar menu, skips menu-bar actions that have no
    // menu, and returns the first match.
    for (QAction* menu : main->menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction* action : menu->menu()->actions())
            if (action->data().toUInt() == nID)
                return action;
    }
    return nullptr;
}

std::vector<CView*> CFrameWnd::GetPaneViews() const
{
    std::vector<CView*> views;
    if (auto* main = qobject_cast<QMainWindow*>(GetWidget()))
        CollectViews(main->centralWidget(), views);
    return views;
}

// The first pane is made active before the views get OnInitialUpdate. The caption is set before
// the window is shown, so the first visible caption already names the document.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (!GetActiveView()) {
        const std::vector<CView*> panes = GetPaneViews();
        if (!panes.empty())
            SetActiveView(panes.front());
    }
    if (pDoc) {
        const std::vector<CView*> views = pDoc->GetViews();
        for (CView* view : views)
            view->OnInitialUpdate();
    }
    OnUpdateFrameTitle(TRUE);
    ShowIdleMessage();
    if (bMakeVisible)
        ShowWindow(SW_SHOW);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Example: frame title "Editor" and document "notes.txt" give "notes.txt - Editor". A FALSE
    // bAddToTitle, a style without FWS_ADDTOTITLE, no document, or an empty document title leaves
    // only the frame title.
    CString caption = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc && !doc->GetTitle().IsEmpty())
        caption = doc->GetTitle() + " - " + m_strTitle;
    SetWindowText(caption);
}

BOOL CFrameWnd::RouteCommand(UINT nID)
{
    // The first handler that returns TRUE stops the routing. Without an active view, no view or
    // document is asked, even when panes exist.
    if (CView* view = GetActiveView()) {
        if (view->OnCommand(nID))
            return TRUE;
        if (CDocument* doc = view->GetDocument(); doc && doc->OnCommand(nID))
            return TRUE;
    }
    if (OnCommand(nID))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app ? app->OnCommand(nID) : FALSE;
}

BOOL CFrameWnd::OnCommand(UINT nID)
{
    switch (nID) {
    case ID_VIEW_STATUS_BAR:
        // Without a status bar the command is not handled here, so it passes on to the
        // application.
        if (!m_pStatusBarWidget)
            return FALSE;
        // Flips the bar: a hidden bar is shown and a visible one is hidden, and then the check
        // mark follows.
        m_pStatusBarWidget->setVisible(m_pStatusBarWidget->isHidden());
        if (m_pStatusBarAction)
            m_pStatusBarAction->setChecked(!m_pStatusBarWidget->isHidden());
        return TRUE;
    case ID_NEXT_PANE:
        ActivateNextPane(1);
        return TRUE;
    case ID_PREV_PANE:
        ActivateNextPane(-1);
        return TRUE;
    default:
        return FALSE;
    }
}

void CFrameWnd::ActivateNextPane(int step)
{
    const std::vector<CView*> panes = GetPaneViews();
    if (panes.empty())
        return;
    const int count = int(panes.size());
    // When no pane is active, index stays 0, so the next pane is pane 1.
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (panes[i] == GetActiveView())
            index = i;
    }
    // The double modulo keeps the index in range for a negative step. With 3 panes, index 0 and
    // step -1: ((0 - 1) % 3 + 3) % 3 = 2, the last pane.
    SetActiveView(panes[((index + step) % count + count) % count]);
}

void CFrameWnd::ShowPrompt(UINT nID)
{
    // Shows only the first line of the command's string, in pane 0. Without a status bar nothing
    // is shown.
    if (CStatusBar* bar = GetStatusBar())
        bar->SetPaneText(0, FirstLine(AfxLoadString(nID)));
}

void CFrameWnd::ShowIdleMessage()
{
    if (CStatusBar* bar = GetStatusBar())
        bar->SetPaneText(0, AfxLoadString(AFX_IDS_IDLEMESSAGE));
}

BOOL CFrameWnd::CanClose()
{
    CDocument* doc = GetActiveDocument();
    // A frame with no document always closes; otherwise the document's SaveModified decides.
    return doc ? doc->SaveModified() : TRUE;
}

void CFrameWnd::OpenDroppedFile(const CString& path)
{
    // Without an application object the dropped path is ignored.
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(path.GetString());
}
