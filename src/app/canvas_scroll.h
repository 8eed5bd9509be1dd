// Scroll bars for a canvas whose picture is larger than its pane, at any zoom: they show while the picture
// does not fit and move it under the pane; the wheel scrolls it (Shift+wheel across). A picture that fits
// shows as it always has, or centred in the pane when asked (presenting).
#pragma once

#include <QObject>
#include <QPoint>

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
    // A picture smaller than the pane is centred in it, across or down, instead of lying at its top left.
    void SetCentred(bool centred);
    // The plain square between the two bars; null before the bars are made.
    QWidget* Corner() const { return m_pCorner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeBars();
    void Scrolled();

    CDataView* m_pCanvas;
    QScrollBar* m_pHorizontal = nullptr;
    QScrollBar* m_pVertical = nullptr;
    QWidget* m_pCorner = nullptr;
    bool m_bCentred = false;
    QPoint m_centring;  // how far the picture lies from the pane's top left when centred
};
