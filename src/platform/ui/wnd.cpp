// Window adapter: creation and destruction, painting through the picture cache, timers and window attributes.
#include "platform/ui/wnd.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <unordered_map>

#include "platform/dc.h"
#include "platform/ui/wnd_widget.h"

namespace {
// Which window object each widget belongs to.
std::unordered_map<const QWidget*, CWnd*>& WindowMap()
{
    // A function-local static map; entries are removed when the widget is destroyed, when the
    // window object is destroyed, and when an attached widget is released.
    static std::unordered_map<const QWidget*, CWnd*> map;
    return map;
}

// QRect takes a position plus a width and a height, so the size comes from CRect's Width and
// Height.
QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The timers are deleted first, and their connections with them, so no OnTimer reaches an
    // object that is being destroyed.
    m_timers.clear();
    if (QWidget* widget = m_pWidget) {
        // Disconnected before the widget is deleted; otherwise the destroyed handler would run
        // OnWidgetDestroyed and, for an auto-delete window, delete this object a second time
        // inside its destructor.
        QObject::disconnect(m_destroyedConnection);
        WindowMap().erase(widget);
        m_pWidget = nullptr;
        // An attached widget that this window does not own is left to its owner.
        if (m_bOwnsWidget)
            delete widget;
    }
}

CWnd* CWnd::FromHandle(const QWidget* pWidget)
{
    // Only the exact widget is matched; FromChildHandle also searches its ancestors.
    auto it = WindowMap().find(pWidget);
    return it == WindowMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromChildHandle(const QWidget* pWidget)
{
    // Walks up the parents, so a plain child widget of a window's widget resolves to that window.
    for (; pWidget; pWidget = pWidget->parentWidget()) {
        if (CWnd* wnd = FromHandle(pWidget))
            return wnd;
    }
    return nullptr;
}

void CWnd::TakeWidget(QWidget* pWidget, bool bOwns)
{
    m_pWidget = pWidget;
    m_bOwnsWidget = bOwns;
    // Only a CWndWidget, the kind the default CreateWidget makes, presents the cached picture;
    // other widgets paint themselves.
    m_bPaintsIntoCache = dynamic_cast<CWndWidget*>(pWidget) != nullptr;
    m_pictureCache.SetWidget(pWidget);
    WindowMap()[pWidget] = this;
    // The widget pointer is captured so the map entry can be removed by key from inside the
    // destroyed signal.
    m_destroyedConnection = QObject::connect(pWidget, &QObject::destroyed, [this, pWidget] {
        WindowMap().erase(pWidget);
        OnWidgetDestroyed();
    });
}

void CWnd::OnWidgetDestroyed()
{
    QObject::disconnect(m_destroyedConnection);
    m_pWidget = nullptr;
    m_timers.clear();
    m_pictureCache.ClearInvalid();
    // Nothing may touch the members after this point, since the object may be gone.
    if (m_bAutoDelete)
        delete this;
}

BOOL CWnd::Attach(QWidget* pWidget, UINT nID)
{
    // Refused when this window already has a widget, when the widget is null, or when the widget
    // already belongs to another window.
    if (m_pWidget || !pWidget || FromHandle(pWidget))
        return FALSE;
    m_nID = nID;
    TakeWidget(pWidget, false);
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    CREATESTRUCT cs;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    cs.lpCreateParams = pContext;
    if (m_pWidget)
        return FALSE;
    // PreCreateWindow may change cs before the widget is made. On failure an auto-delete object is
    // deleted, so the caller must not use it after FALSE.
    if (!PreCreateWindow(cs)) {
        if (m_bAutoDelete)
            delete this;  // a view or frame that could not be made goes, as it would with its window
        return FALSE;
    }
    // If CreateWidget returns null, CreateFromWidget returns FALSE.
    return CreateFromWidget(CreateWidget(cs), cs, pParentWnd, nID);
}

BOOL CWnd::CreateFromWidget(QWidget* pWidget, CREATESTRUCT& cs, CWnd* pParentWnd, UINT nID)
{
    if (!pWidget)
        return FALSE;
    if (m_pWidget) {
        // The new widget is discarded rather than replacing the existing one.
        delete pWidget;
        return FALSE;
    }
    m_nID = nID;
    m_dwStyle = cs.style;
    TakeWidget(pWidget, true);
    // The rectangle is rebuilt from cs, so changes made by PreCreateWindow take effect. For
    // example, x=10, y=20, cx=300 and cy=200 give (10,20,310,220).
    const CRect rect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    if (pParentWnd && pParentWnd->GetWidget()) {
        pParentWnd->PlaceChild(pWidget, nID, rect);
    } else {
        // A top-level window is resized only when both sizes are positive and cx is not
        // CW_USEDEFAULT, and moved unless x is CW_USEDEFAULT.
        if (cs.cx != CW_USEDEFAULT && cs.cx > 0 && cs.cy > 0)
            pWidget->resize(cs.cx, cs.cy);
        if (cs.x != CW_USEDEFAULT)
            pWidget->move(cs.x, cs.y);
    }
    if (cs.lpszName && *cs.lpszName)
        SetWindowText(cs.lpszName);
    // A self-painted window's picture is made when it is first painted: a window that is never shown, or that
    // its children cover, needs none.
    if (OnCreate(&cs) == -1) {
        DestroyWindow();  // a view or frame goes with its window
        return FALSE;
    }
    // The widget is shown only after OnCreate has succeeded, and only with WS_VISIBLE.
    pWidget->setVisible((cs.style & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // Held in a local, because deleting the widget may delete this object, after which only locals
    // may be used.
    QWidget* widget = m_pWidget;
    if (!widget)
        return FALSE;
    if (m_bOwnsWidget) {
        delete widget;  // may delete this object too (m_bAutoDelete)
    } else {
        // For an unowned widget, the window is unmapped and released without deleting it.
        QObject::disconnect(m_destroyedConnection);
        WindowMap().erase(widget);
        m_pWidget = nullptr;
        m_pictureCache.SetWidget(nullptr);
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }

QWidget* CWnd::CreateWidget(const CREATESTRUCT&) { return new CWndWidget; }

void CWnd::PlaceChild(QWidget* pChild, UINT, const CRect& rect)
{
    pChild->setParent(m_pWidget);
    pChild->setGeometry(ToQRect(rect));
}

CWnd* CWnd::GetParent() const { return m_pWidget ? FromChildHandle(m_pWidget->parentWidget()) : nullptr; }

void CWnd::NotifyParent(int nCode)
{
    if (CWnd* parent = GetParent())
        parent->OnControlNotify(m_nID, nCode);
}

void CWnd::GetClientRect(CRect* pRect) const
{
    if (!m_pWidget) {
        pRect->SetRectEmpty();
        return;
    }
    QSize size = m_pWidget->size();
    // For a scroll area, the client size is the viewport's size.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_pWidget.data())) {
        size = area->viewport()->size();
    } else if (auto* main = qobject_cast<QMainWindow*>(m_pWidget.data())) {
        // The client area of a frame lies below its menu bar.
        if (QWidget* menu = main->menuWidget(); menu && !menu->isHidden()) {
            // A height of -1 means no height-for-width is available, and the size hint is used
            // instead. For example, a 400x300 frame with a 22-pixel menu bar gives (0,0,400,278).
            int h = menu->hasHeightForWidth() ? menu->heightForWidth(size.width()) : -1;
            size.rheight() -= h >= 0 ? h : menu->sizeHint().height();
        }
    }
    pRect->SetRect(0, 0, size.width(), size.height());
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return FALSE;
    // Returns the previous visibility; any command other than SW_HIDE shows the window.
    const BOOL wasVisible = m_pWidget->isVisible() ? TRUE : FALSE;
    m_pWidget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (!m_pWidget)
        return;
    m_pWidget->setGeometry(x, y, nWidth, nHeight);
    if (bRepaint)
        m_pWidget->update();
}

void CWnd::SetWindowText(const CString& rText)
{
    if (!m_pWidget)
        return;
    const QString text = rText.ToQString();
    // The text goes where the widget shows it: the text of a line edit, label or button, and
    // otherwise the window title. GetWindowText reads it back in the same order.
    if (auto* edit = qobject_cast<QLineEdit*>(m_pWidget.data()))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget.data()))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget.data()))
        button->setText(text);
    else
        m_pWidget->setWindowTitle(text);
}

void CWnd::GetWindowText(CString& rString) const
{
    rString.Empty();
    if (!m_pWidget)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(m_pWidget.data()))
        rString = CString::FromQString(edit->text());
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget.data()))
        rString = CString::FromQString(label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget.data()))
        rString = CString::FromQString(button->text());
    else
        rString = CString::FromQString(m_pWidget->windowTitle());
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // The font is remembered even when it cannot be applied yet, because there is no widget or the
    // font is not created.
    m_pFont = pFont;
    if (!m_pWidget || !pFont || !pFont->IsCreated())
        return;
    m_pWidget->setFont(pFont->GetQFont());
    if (bRedraw)
        m_pWidget->update();
}

void CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (m_pWidget)
        m_pWidget->setAcceptDrops(bAccept != FALSE);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!m_pWidget)
        return 0;
    // Reusing an id restarts the existing timer with the new interval instead of adding a second
    // one.
    std::unique_ptr<QTimer>& timer = m_timers[nIDEvent];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, nIDEvent] { OnTimer(nIDEvent); });
    }
    // With an interval of 0, the QTimer fires each time the event loop has no pending events.
    timer->start(int(nElapse));
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    auto it = m_timers.find(nIDEvent);
    // FALSE for an unknown id or a timer that is already stopped.
    if (it == m_timers.end() || !it->second->isActive())
        return FALSE;
    // The timer object stays: KillTimer may be called from its own OnTimer.
    it->second->stop();
    return TRUE;
}

void CWnd::InvalidateRect(const CRect* pRect, BOOL bErase)
{
    if (!m_pWidget)
        return;
    // A widget that paints itself is simply updated, and bErase is not used.
    if (!m_bPaintsIntoCache) {
        if (pRect)
            m_pWidget->update(ToQRect(*pRect));
        else
            m_pWidget->update();
        return;
    }
    // The cache returns the area to update, which on a high-density screen is rounded out to whole
    // pixels; an empty area means there is nothing to update.
    const QRect area = m_pictureCache.Invalidate(pRect ? ToQRect(*pRect) : m_pWidget->rect(), bErase != FALSE);
    if (!area.isEmpty())
        m_pWidget->update(area);
}

void CWnd::AfterThisPaint(std::function<void(CWnd*)> work) const
{
    QWidget* widget = m_pWidget;
    // Queued, so the work runs after the current event has been handled; the widget is looked up
    // again at that time, so a destroyed window is skipped.
    QMetaObject::invokeMethod(
        widget,
        [widget, work = std::move(work)] {
            if (CWnd* wnd = CWnd::FromHandle(widget))
                work(wnd);
        },
        Qt::QueuedConnection);
}

bool CWnd::PaintFirstOntoSurface(const QRegion& region)
{
    // Applies only to a window that paints into the cache, is not already painting, has its
    // invalid region marked for erasing, and whose invalid region equals exactly the region being
    // painted.
    if (!m_bPaintsIntoCache || m_bInPaint || !m_pictureCache.EraseInvalid() || m_pictureCache.InvalidRegion() != region)
        return false;
    const bool painted = m_pictureCache.PaintOntoSurface(region, [&](QImage& pixels) {
        // Painted at a ratio of 1.0 and with erasing on, straight onto the surface.
        CPictureCache::PaintInto(pixels, 1.0, region, [&](CDC* pDC) { RunPaintHandlers(pDC, true); });
    });
    if (!painted)
        return false;
    // The region stays invalid: the picture is made and painted whole once this paint is on the screen.
    AfterThisPaint([](CWnd* wnd) { wnd->PaintInvalidRegion(); });
    return true;
}

void CWnd::RunPaintHandlers(CDC* pDC, bool erase)
{
    // While this flag is set, PaintInvalidRegion, UpdateWindow and PaintFirstOntoSurface return
    // early, so a handler that invalidates or updates does not start a nested paint.
    m_bInPaint = true;
    if (erase)
        OnEraseBkgnd(pDC);
    OnPaint(pDC);
    m_bInPaint = false;
}

void CWnd::PaintInvalidRegion()
{
    if (!m_pWidget || !m_bPaintsIntoCache || m_bInPaint)
        return;
    if (m_pictureCache.RatioChanged())
        HandleResize();  // moved to a screen of another density: everything is painted anew
    // The cache chooses the region and whether to erase, then calls back into the handlers.
    m_pictureCache.Update([this](CDC* pDC, bool erase) { RunPaintHandlers(pDC, erase); });
}

void CWnd::UpdateWindow()
{
    QWidget* widget = m_pWidget;
    if (!widget)
        return;
    if (!m_bPaintsIntoCache) {
        // A control that paints its items paints them on its viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        // The paint goes to the viewport, where such a control paints its items.
        QWidget* surface = area ? area->viewport() : widget;
        if (surface->isVisible())
            surface->repaint();
        return;
    }
    if (m_bInPaint)
        return;
    if (m_pictureCache.RatioChanged())
        HandleResize();
    // The box is read before the paint, so the repaint below covers what was invalid.
    const QRect box = m_pictureCache.InvalidBox();
    PaintInvalidRegion();
    if (!box.isEmpty() && widget->isVisible())
        widget->repaint(box);
}

void CWnd::HandleResize()
{
    if (!m_pWidget)
        return;
    // Prepare is called only once a picture exists.
    if (!GetPicture().isNull())
        m_pictureCache.Prepare();
    m_pictureCache.InvalidateAll();
    // OnSize always receives SIZE_RESTORED and the widget's full size.
    OnSize(SIZE_RESTORED, m_pWidget->width(), m_pWidget->height());
}

void CWnd::OnPaint(CDC*) {}

BOOL CWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect box;
    // The clip box is the region being painted, so only that region is filled.
    pDC->GetClipBox(&box);
    pDC->FillSolidRect(box, GetSysColor(COLOR_WINDOW));
    return TRUE;
}

void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
// The default leaves every notification unhandled.
BOOL CWnd::OnControlNotify(UINT, int) { return FALSE; }
