// Event translation for self-painting windows.
#include "platform/ui/wnd_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/wnd.h"

CWndWidget::CWndWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The picture covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CWnd* CWndWidget::Owner() const { return CWnd::FromHandle(this); }

void CWndWidget::paintEvent(QPaintEvent* event)
{
    CWnd* owner = Owner();
    if (!owner)
        return;
    // A region still waiting to be painted is painted before it is shown, unless the first paint went
    // straight onto the screen's surface.
    const bool straight = owner->PaintFirstOntoSurface(event->region());
    if (!straight)
        owner->PaintInvalidRegion();
    QPainter painter(this);
    if (!straight)
        owner->PictureCache().Present(painter, event->rect());
    if (hasFocus()) {
        // The keyboard focus shows as a dotted rectangle just inside the edge, as the lists show it; it is
        // not part of the window's picture.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void CWndWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CWndWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CWndWidget::resizeEvent(QResizeEvent*)
{
    if (CWnd* owner = Owner())
        owner->HandleResize();
}

void CWndWidget::mouseReleaseEvent(QMouseEvent* event)
{
    CWnd* owner = Owner();
    if (!owner)
        return;
    UINT flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    const CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
    if (event->button() == Qt::LeftButton)
        owner->OnLButtonUp(flags, point);
    else if (event->button() == Qt::RightButton)
        owner->OnRButtonUp(flags, point);
}

void CWndWidget::keyPressEvent(QKeyEvent* event)
{
    CWnd* owner = Owner();
    const UINT key = VirtualKeyFromQt(event->key());
    if (!owner || key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Bit 30 of the flags: the key was already down (auto-repeat).
    owner->OnKeyDown(key, 1, event->isAutoRepeat() ? 0x4000 : 0);
}

UINT VirtualKeyFromQt(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return UINT(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}
