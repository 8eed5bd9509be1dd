// Scroll bars for a canvas zoomed beyond its pane: they show while the zoomed picture is larger than the
// pane and move the picture under it; the wheel scrolls it (Shift+wheel across). At 100% the canvas
// shows its picture as it always has, so no bar ever shows there.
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
    // The bars, once the canvas has been zoomed in; null before.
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
