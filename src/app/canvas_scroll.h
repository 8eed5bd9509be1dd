// Scroll bars for a canvas whose picture is larger than its pane, at any zoom: they show while the picture
// does not fit and move it under the pane; the wheel scrolls it (Shift+wheel across). A picture that fits
// shows as it always has.
#pragma once

#include <QObject>

class CDataView;
class QScrollBar;

class CCanvasScroll : public QObject {
public:
    explicit CCanvasScroll(CDataView* canvas);
    ~CCanvasScroll() override;

    // Fits the bars to the canvas's size, zoom and picture; call after any of them changed.
    void Update();
    // The bars, once the picture has been larger than the pane; null before.
    QScrollBar* Horizontal() const { return m_pHorizontal; }
    QScrollBar* Vertical() const { return m_pVertical; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeBars();
    void Scrolled();

    CDataView* m_pCanvas;
    QScrollBar* m_pHorizontal = nullptr;
    QScrollBar* m_pVertical = nullptr;
};
