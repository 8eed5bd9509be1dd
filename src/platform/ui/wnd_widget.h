// The widget of a window that paints itself: it presents the window's cached picture, with a focus
// rectangle over it while it has the keyboard focus, and passes its events on to the window's handlers.
#pragma once

#include <QWidget>

#include "platform/types.h"

class CWnd;

class CWndWidget : public QWidget {
public:
    explicit CWndWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CWnd* Owner() const;
};

// The virtual-key code of a Qt key, or 0 for a key without one.
UINT VirtualKeyFromQt(int key);
