// The zoomed canvas's scroll bars and wheel.
#include "app/canvas_scroll.h"

#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <cmath>

#include "views/data_view.h"

CCanvasScroll::CCanvasScroll(CDataView* canvas) : m_pCanvas(canvas)
{
    // Resize and wheel events on the canvas reach eventFilter; a changed picture refits the bars
    // through Update.
    canvas->GetWidget()->installEventFilter(this);
    canvas->SetPictureListener([this] { Update(); });
}

void CCanvasScroll::MakeBars()
{
    QWidget* widget = m_pCanvas->GetWidget();
    m_pHorizontal = new QScrollBar(Qt::Horizontal, widget);
    m_pVertical = new QScrollBar(Qt::Vertical, widget);
    for (QScrollBar* bar : {m_pHorizontal, m_pVertical}) {
        // The keys stay with the canvas: its arrows step through the lesson.
        bar->setFocusPolicy(Qt::NoFocus);
        // The wheel moves three of these steps per notch, 60 pixels.
        bar->setSingleStep(20);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &CCanvasScroll::Scrolled);
    }
    m_pHorizontal->setObjectName(QStringLiteral("canvasHorizontalScroll"));
    m_pVertical->setObjectName(QStringLiteral("canvasVerticalScroll"));
    // Where both bars meet, a plain square in the window's colour, not a corner of the picture.
    m_pCorner = new QWidget(widget);
    m_pCorner->setObjectName(QStringLiteral("canvasScrollCorner"));
    m_pCorner->setAutoFillBackground(true);
    m_pCorner->setBackgroundRole(QPalette::Window);
    m_pCorner->hide();
}

void CCanvasScroll::SetCentred(bool centred)
{
    if (centred == m_bCentred)
        return;
    m_bCentred = centred;
    Update();
}

CCanvasScroll::~CCanvasScroll()
{
    // The canvas must not call Update on a destroyed object.
    m_pCanvas->SetPictureListener(nullptr);
    if (QWidget* widget = m_pCanvas->GetWidget())
        widget->removeEventFilter(this);
}

void CCanvasScroll::Update()
{
    QWidget* widget = m_pCanvas->GetWidget();
    if (!widget)
        return;
    const double zoom = m_pCanvas->GetZoom();
    const CSize picture = m_pCanvas->PictureSize();
    const int width = int(std::ceil(picture.cx * zoom));
    const int height = int(std::ceil(picture.cy * zoom));
    // Made the first time the picture is larger than its pane, not at start.
    if (!m_pHorizontal) {
        if (width <= widget->width() && height <= widget->height()) {
            // For example, with a pane of 800x600 and a picture of 400x300 at zoom 1, centring
            // gives (200, 150), so the scroll becomes (-200, -150) and the picture lies in the
            // middle.
            m_centring = m_bCentred ? QPoint((widget->width() - width) / 2, (widget->height() - height) / 2) : QPoint();
            m_pCanvas->SetScroll(CPoint(-m_centring.x(), -m_centring.y()));
            return;
        }
        // Once made, the bars stay and are only hidden.
        MakeBars();
    }
    const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pVertical);
    // A bar takes room from the other direction, which may then need its bar too.
    bool across = width > widget->width();
    bool down = height > widget->height();
    // For example, with a pane of 800x600, a bar 16 wide and a picture of 790x700, only the
    // vertical bar is needed at first; it leaves 784 across, so the horizontal bar is needed too,
    // giving ranges 0..6 and 0..116. Two passes settle it, since each flag can only turn on.
    across = across || (down && width > widget->width() - extent);
    down = down || (across && height > widget->height() - extent);
    const int viewWidth = widget->width() - (down ? extent : 0);
    const int viewHeight = widget->height() - (across ? extent : 0);

    // setRange clamps values and would call Scrolled with the old centring; the single call at the
    // end uses the new one.
    const QSignalBlocker blockAcross(m_pHorizontal), blockDown(m_pVertical);
    m_pHorizontal->setRange(0, across ? width - viewWidth : 0);
    m_pHorizontal->setPageStep(std::max(1, viewWidth));
    m_pHorizontal->setGeometry(0, widget->height() - extent, viewWidth, extent);
    m_pHorizontal->setVisible(across);
    m_pVertical->setRange(0, down ? height - viewHeight : 0);
    m_pVertical->setPageStep(std::max(1, viewHeight));
    m_pVertical->setGeometry(widget->width() - extent, 0, extent, viewHeight);
    m_pVertical->setVisible(down);
    m_pCorner->setGeometry(viewWidth, viewHeight, extent, extent);
    m_pCorner->setVisible(across && down);
    m_pCorner->raise();
    // A direction that scrolls has no centring; the other direction is centred in the room the bar
    // leaves.
    m_centring = m_bCentred ? QPoint(across ? 0 : (viewWidth - width) / 2, down ? 0 : (viewHeight - height) / 2)
                            : QPoint();
    Scrolled();
}

void CCanvasScroll::Scrolled()
{
    // With a horizontal value of 0 and a centring of 100, the scroll across is -100, which shifts
    // the picture 100 pixels right.
    m_pCanvas->SetScroll(CPoint(m_pHorizontal->value() - m_centring.x(), m_pVertical->value() - m_centring.y()));
}

bool CCanvasScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        Update();
    } else if (event->type() == QEvent::Wheel) {
        // Qt calls the filter installed last first, and this one is installed after the
        // classroom's, so passing Ctrl+wheel on is what lets the classroom zoom.
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Ctrl+wheel zooms; that is not the bars' to take.
        if (!(wheel->modifiers() & Qt::ControlModifier)) {
            // Shift turns the wheel sideways; a horizontal wheel goes sideways by itself.
            const bool sideways = (wheel->modifiers() & Qt::ShiftModifier) || wheel->angleDelta().x() != 0;
            QScrollBar* bar = sideways ? m_pHorizontal : m_pVertical;
            // Before the bars exist, or while that bar is hidden, the wheel passes on to the
            // canvas.
            if (bar && bar->isVisible()) {
                const int delta = sideways && wheel->angleDelta().x() != 0 ? wheel->angleDelta().x()
                                                                           : wheel->angleDelta().y();
                // The angle delta is 120 per notch: a notch down (-120) adds 3 * 20 = 60 pixels to
                // the value.
                bar->setValue(bar->value() - delta * 3 * bar->singleStep() / 120);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
