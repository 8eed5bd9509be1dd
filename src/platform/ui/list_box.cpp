// Owner-drawn list box on a QAbstractScrollArea. The vertical scroll bar counts items (its value is the
// top item); the horizontal one counts pixels of the extent.
#include "platform/ui/list_box.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/dc.h"

// Passes painting, resizing, mouse, key and focus events of the scroll area to the CListBox found
// through FromHandle. Without an owner, paints and mouse events do nothing and keys get the
// default handling.
class CListBoxWidget : public QAbstractScrollArea {
public:
    CListBoxWidget()
    {
        setFocusPolicy(Qt::StrongFocus);
        // Every paint covers its whole region, so Qt need not clear the viewport first.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    CListBox* Owner() const { return dynamic_cast<CListBox*>(CWnd::FromHandle(this)); }

    void paintEvent(QPaintEvent* event) override
    {
        CListBox* owner = Owner();
        if (!owner)
            return;
        // An early paint may go straight onto the surface. Otherwise the picture is brought up to
        // date for the exposed rectangle and then copied to the viewport.
        if (owner->PaintFirstOntoSurface(event->region()))
            return;
        owner->Paint(event->rect());
        QPainter painter(viewport());
        owner->PictureCache().Present(painter, event->rect());
    }
    void resizeEvent(QResizeEvent* event) override
    {
        // The scroll ranges depend on the viewport size, so they are recomputed after every
        // resize.
        QAbstractScrollArea::resizeEvent(event);
        if (CListBox* owner = Owner())
            owner->UpdateScrollBars();
    }
    // Scrolling moves no pixels. The viewport is redrawn from TopIndex and the horizontal value,
    // both of which PaintItems reads.
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void mousePressEvent(QMouseEvent* event) override
    {
        CListBox* owner = Owner();
        // A press below the last item gives -1 from ItemAt, which SelectByUser ignores.
        if (owner && event->button() == Qt::LeftButton)
            owner->SelectByUser(owner->ItemAt(event->position().toPoint().y()));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        CListBox* owner = Owner();
        // Dragging moves the selection only while the pointer is inside the viewport. Dragging
        // past an edge does not scroll.
        if (owner && (event->buttons() & Qt::LeftButton) && viewport()->rect().contains(event->position().toPoint()))
            owner->SelectByUser(owner->ItemAt(event->position().toPoint().y()));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        CListBox* owner = Owner();
        if (!owner || !owner->HandleKey(event->key()))
            QAbstractScrollArea::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QAbstractScrollArea::focusOutEvent(event);
        viewport()->update();
    }
};

namespace {
// Assumes the window's widget is the CListBoxWidget made by Create.
CListBoxWidget* AreaOf(QWidget* widget) { return static_cast<CListBoxWidget*>(widget); }
} // namespace

BOOL CListBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    CREATESTRUCT cs;
    cs.style = dwStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    // Fails when the list already has a widget or PreCreateWindow refuses.
    if (GetWidget() || !PreCreateWindow(cs))
        return FALSE;
    auto* area = new CListBoxWidget;
    // Scroll bars appear only for the styles that ask for them, and only as needed.
    area->setVerticalScrollBarPolicy((cs.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy((cs.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!(cs.style & WS_BORDER))
        area->setFrameShape(QFrame::NoFrame);
    return CreateFromWidget(area, cs, pParentWnd, nID);
}

// The default draws nothing, so an owner-drawn list must override this.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

// The default keeps the height AddString offers, the font's line height.
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Uses the list's own font when one is created, else the widget's font, and 16 when there is no
// widget yet.
int CListBox::DefaultItemHeight() const
{
    const QWidget* widget = GetWidget();
    if (GetFont() && GetFont()->IsCreated())
        return QFontMetrics(GetFont()->GetQFont()).height();
    return widget ? widget->fontMetrics().height() : 16;
}

// Items are appended in order and measured once, when added. A height below 1 from MeasureItem
// becomes 1. The new index is returned, or LB_ERR when there is no widget.
int CListBox::AddString(const CString& rItem)
{
    if (!GetWidget())
        return LB_ERR;
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = GetDlgCtrlID();
    measure.itemID = UINT(m_items.size());
    measure.itemWidth = UINT(AreaOf(GetWidget())->viewport()->width());
    measure.itemHeight = UINT(DefaultItemHeight());
    MeasureItem(&measure);
    m_items.push_back({rItem, std::max(1, int(measure.itemHeight))});
    UpdateScrollBars();
    AreaOf(GetWidget())->viewport()->update();
    return GetCount() - 1;
}

void CListBox::ResetContent()
{
    m_items.clear();
    m_nCurSel = -1;
    m_nCaret = 0;
    if (!GetWidget())
        return;
    // Scrolling to the top before UpdateScrollBars keeps the value inside the range, which shrinks
    // to 0.
    AreaOf(GetWidget())->verticalScrollBar()->setValue(0);
    UpdateScrollBars();
    AreaOf(GetWidget())->viewport()->update();
}

int CListBox::SetCurSel(int nSelect)
{
    // An out-of-range index changes nothing. -1 clears the selection, keeps the caret, and also
    // returns LB_ERR. No notification is sent.
    if (nSelect >= GetCount() || nSelect < -1)
        return LB_ERR;
    m_nCurSel = nSelect;
    if (nSelect >= 0) {
        m_nCaret = nSelect;
        EnsureVisible(nSelect);
    }
    if (GetWidget())
        AreaOf(GetWidget())->viewport()->update();
    return nSelect >= 0 ? nSelect : LB_ERR;
}

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (nIndex < 0 || nIndex >= GetCount() || !lpRect)
        return LB_ERR;
    const int top = TopIndex();
    int y = 0;
    // y is the sum of the heights between the top item and nIndex, and items above the top get a
    // negative y. With 16-pixel items and top 2, index 4 gives y 32 and index 0 gives y -32.
    for (int i = std::min(top, nIndex); i < std::max(top, nIndex); ++i)
        y += m_items[size_t(i)].nHeight;
    if (nIndex < top)
        y = -y;
    const int width = GetWidget() ? AreaOf(GetWidget())->viewport()->width() : 0;
    lpRect->SetRect(0, y, width, y + m_items[size_t(nIndex)].nHeight);
    return 0;
}

void CListBox::SetHorizontalExtent(int cxExtent)
{
    m_nExtent = std::max(0, cxExtent);
    UpdateScrollBars();
}

// The vertical scroll bar's value is the index of the top item.
int CListBox::TopIndex() const { return GetWidget() ? AreaOf(GetWidget())->verticalScrollBar()->value() : 0; }

// y counts viewport pixels from the top item's upper edge. A negative y, or one below the last
// item, gives -1.
int CListBox::ItemAt(int y) const
{
    int top = 0;
    for (int i = TopIndex(); i < GetCount(); ++i) {
        const int bottom = top + m_items[size_t(i)].nHeight;
        if (y >= top && y < bottom)
            return i;
        top = bottom;
    }
    return -1;
}

// Counts the items from top whose lower edge fits in the viewport. A partly cut item is not
// counted, so an item taller than the viewport gives 0.
int CListBox::FullyVisibleCount(int top) const
{
    const int height = GetWidget() ? AreaOf(GetWidget())->viewport()->height() : 0;
    int count = 0;
    for (int i = top, y = 0; i < GetCount(); ++i) {
        y += m_items[size_t(i)].nHeight;
        if (y > height)
            break;
        ++count;
    }
    return count;
}

void CListBox::EnsureVisible(int nIndex)
{
    if (!GetWidget())
        return;
    QScrollBar* bar = AreaOf(GetWidget())->verticalScrollBar();
    int top = TopIndex();
    // An item above the top becomes the top. Below the top, the top item advances one at a time
    // until nIndex fits. Example: 16-pixel items, a 50-pixel viewport (3 fit), top 0 and index 5
    // end at top 3, showing items 3 to 5.
    if (nIndex < top) {
        top = nIndex;
    } else {
        while (top < nIndex && FullyVisibleCount(top) <= nIndex - top)
            ++top;
    }
    bar->setValue(top);
}

void CListBox::UpdateScrollBars()
{
    if (!GetWidget())
        return;
    CListBoxWidget* area = AreaOf(GetWidget());
    const QSize view = area->viewport()->size();
    // The lowest top item: the one from which the rest of the list fits the window.
    int maxTop = GetCount();
    // Example: ten 16-pixel items in a 50-pixel viewport. The heights 16, 32 and 48 fit, 64 does
    // not, so maxTop is 7 and items 7 to 9 fill the window.
    for (int rest = 0; maxTop > 0 && rest + m_items[size_t(maxTop - 1)].nHeight <= view.height();)
        rest += m_items[size_t(--maxTop)].nHeight;
    // This happens only with no items, or when the last item alone is taller than the viewport.
    // The last item may then still become the top.
    if (maxTop == GetCount())
        maxTop = std::max(0, GetCount() - 1);
    QScrollBar* vertical = area->verticalScrollBar();
    vertical->setRange(0, maxTop);
    vertical->setSingleStep(1);
    vertical->setPageStep(std::max(1, FullyVisibleCount(vertical->value())));
    QScrollBar* horizontal = area->horizontalScrollBar();
    // The horizontal range is how far the extent passes the view width: an extent of 300 in a
    // 200-pixel view gives 0 to 100.
    horizontal->setRange(0, std::max(0, m_nExtent - view.width()));
    horizontal->setPageStep(std::max(1, view.width()));
    horizontal->setSingleStep(std::max(1, view.width() / 20));
}

void CListBox::Paint(const QRect& area)
{
    CWndPictureCache& cache = PictureCache();
    // A new picture, or one for a screen of another density, has every item drawn anew.
    const QRect painted = GetPicture().isNull() || cache.RatioChanged() ? cache.Surface()->rect() : area;
    QImage& picture = cache.Prepare();
    // Prepare may give a null image, and then nothing is drawn.
    if (picture.isNull())
        return;
    QImage pixels = DevicePixels(picture);
    PaintItems(pixels, picture.devicePixelRatio(), painted);
}

bool CListBox::PaintFirstOntoSurface(const QRegion& region)
{
    CWndPictureCache& cache = PictureCache();
    // When the cache paints straight onto the surface for this region, every item is drawn over
    // the whole surface at ratio 1. False sends paintEvent on to the picture path.
    if (!cache.PaintOntoSurface(region, [&](QImage& pixels) { PaintItems(pixels, 1.0, cache.Surface()->rect()); }))
        return false;
    // The picture is made, whole, once this paint is on the screen.
    AfterThisPaint([](CWnd* wnd) {
        auto* list = static_cast<CListBox*>(wnd);
        if (list->GetPicture().isNull())
            list->Paint(list->PictureCache().Surface()->rect());
    });
    return true;
}

void CListBox::PaintItems(QImage& pixels, double ratio, const QRect& painted)
{
    // Items are laid out in window pixels and drawn in the picture's.
    const QRect device = DeviceCover(painted, ratio);
    // The clip is in picture pixels; within is the window rectangle that those pixels cover.
    const CRect clip = FromQRect(device);
    // Every item with a pixel in the clip is drawn: at a fractional ratio that may reach past the area.
    const QRect reach = LogicalCover(device, ratio);
    const CRect within = FromQRect(reach);
    const QSize size = PictureCache().Surface()->size();
    const bool focused = GetWidget()->hasFocus();
    // Items span from minus the horizontal scroll value to the wider of the surface and the
    // extent, so scrolling moves the drawing left.
    const int left = -AreaOf(GetWidget())->horizontalScrollBar()->value();
    const int right = std::max(size.width(), m_nExtent) + left;

    auto drawItem = [&](int itemID, const CRect& rcItem, UINT state) {
        CDC dc(&pixels);
        dc.SetDeviceRatio(ratio);
        dc.SetDeviceClip(clip);
        if (GetFont() && GetFont()->IsCreated())
            dc.SelectObject(GetFont());
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_LISTBOX;
        draw.CtlID = GetDlgCtrlID();
        draw.itemID = itemID;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hDC = &dc;
        draw.rcItem = rcItem;
        DrawItem(&draw);
    };

    int y = 0;
    // An empty list with focus still draws one focus rectangle at the default height, with itemID
    // -1, so DrawItem must accept -1.
    if (m_items.empty() && focused) {
        const CRect rcItem(0, 0, size.width(), DefaultItemHeight());
        if (rcItem.bottom > within.top && rcItem.top < within.bottom)
            drawItem(-1, rcItem, ODS_FOCUS);
        y = rcItem.bottom;
    }
    // Stops at the first item that starts below the surface.
    for (int i = TopIndex(); i < GetCount() && y < size.height(); ++i) {
        const CRect rcItem(left, y, right, y + m_items[size_t(i)].nHeight);
        if (rcItem.bottom > within.top && rcItem.top < within.bottom) {
            // The selection and the caret are independent. The caret shows the focus state only
            // while the widget has focus.
            UINT state = i == m_nCurSel ? ODS_SELECTED : 0;
            if (focused && i == m_nCaret)
                state |= ODS_FOCUS;
            drawItem(i, rcItem, state);
        }
        y = rcItem.bottom;
    }
    if (y < size.height()) {
        // Below the last item the list shows the window colour.
        CDC dc(&pixels);
        dc.SetDeviceRatio(ratio);
        dc.SetDeviceClip(clip);
        dc.FillSolidRect(CRect(0, y, size.width(), size.height()), GetSysColor(COLOR_WINDOW));
    }
}

void CListBox::SelectByUser(int nIndex)
{
    // An out-of-range index or the current selection is ignored, so LBN_SELCHANGE is sent only on
    // a real change and only with LBS_NOTIFY.
    if (nIndex < 0 || nIndex >= GetCount() || nIndex == m_nCurSel)
        return;
    SetCurSel(nIndex);
    if (GetStyle() & LBS_NOTIFY)
        NotifyParent(LBN_SELCHANGE);
}

bool CListBox::HandleKey(int key)
{
    const int count = GetCount();
    const int from = m_nCurSel >= 0 ? m_nCurSel : std::clamp(m_nCaret, 0, std::max(0, count - 1));
    const bool none = m_nCurSel < 0;  // the first move selects the item with the focus rectangle
    // A page is one item fewer than fit, but at least 1: 5 fully visible items give a page of 4.
    const int page = std::max(1, FullyVisibleCount(TopIndex()) - 1);
    int to;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left: to = none ? from : from - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: to = none ? from : from + 1; break;
    case Qt::Key_PageUp: to = from - page; break;
    case Qt::Key_PageDown: to = from + page; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count - 1; break;
    default: return false;
    }
    // The target is clamped to the list. Navigation keys count as handled even on an empty list,
    // so they are not passed on.
    if (count > 0)
        SelectByUser(std::clamp(to, 0, count - 1));
    return true;
}
