// The demo canvas: the introduction screen, or the current lesson's title and steps. A new current step
// is revealed one frame per 100 ms tick; clicks and arrow keys become step requests to the other views.
#pragma once

#include <functional>

#include "canvas/canvas_painter.h"
#include "platform/ui/view.h"

class CKemoDoc;
class CUseCase;

class CDataView : public CView {
public:
    static constexpr UINT_PTR kTimerId = 833;

    CDataView();
    CKemoDoc* GetDocument() const;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    BOOL DestroyWindow() override;
    void OnInitialUpdate() override;
    // The painter holds the reveal state and the fonts; tests read it.
    const CCanvasPainter& Painter() const { return m_painter; }

    // The factor the canvas shows the lesson at (1: its own size).
    void SetZoom(double factor);
    double GetZoom() const { return m_fZoom; }
    // The size the current picture (the lesson's or the introduction) takes at its own size.
    CSize PictureSize() const;
    // Where the picture is scrolled to, in window pixels: that point of it shows at the top left. A picture
    // that fits its pane is not scrolled, or scrolled by a negative amount that centres it in the pane.
    void SetScroll(CPoint scroll);
    // Called whenever the document changes the lesson the canvas shows, and so perhaps its picture's size.
    void SetPictureListener(std::function<void()> listener) { m_pictureChanged = std::move(listener); }

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    CCanvasPainter m_painter;
    unsigned m_nTimerInterval = 100;
    UINT_PTR m_nTimerId = 0;

private:
    // The document's current lesson, or null.
    CUseCase* CurrentCase() const;
    // Forward or back, only while a lesson is current and no step is being revealed.
    void RequestStep(LPARAM hint);
    // Whether the picture is zoomed or scrolled, so that the lesson's coordinates are not the window's.
    bool IsMoved() const;
    // A rectangle of the lesson in window pixels (the zoom applied), covering every pixel it touches.
    CRect ToWindow(const CRect& r) const;
    // The canvas's accessible name and description: the current step in words.
    void UpdateAccessibleText();

    double m_fZoom = 1.0;
    CPoint m_scroll{0, 0};
    std::function<void()> m_pictureChanged;
};
