// What a learner and a teacher use beyond the lessons themselves: zoom (keys, Fit and Ctrl+wheel, kept in
// the settings, with scroll bars past the pane), presenting full screen, hiding the topic tree, autoplay
// and the Quick Start key. The main frame hands it the commands it does not handle itself.
#pragma once

#include <QObject>
#include <memory>

#include "app/autoplay.h"
#include "app/canvas_scroll.h"
#include "canvas/zoom.h"
#include "platform/types.h"

class CMainFrame;
class CKemoView;
class CDataView;
class CCodeView;

class CClassroom : public QObject {
public:
    CClassroom(CMainFrame* frame, CKemoView* tree, CDataView* canvas, CCodeView* code);
    ~CClassroom() override;

    // Opens the lesson and step the learner was on when the window last closed.
    void Resume();
    // TRUE when the command is one of the classroom's.
    BOOL OnCommand(UINT nID);

    const CZoom& Zoom() const { return m_zoom; }
    bool IsFit() const { return m_bFit; }
    bool IsPresenting() const { return m_bPresenting; }
    CAutoplay& Autoplay() { return m_autoplay; }
    CCanvasScroll& Scroll() { return *m_pScroll; }

protected:
    // Ctrl+wheel on the canvas zooms; a resized canvas keeps a fitting zoom fitting.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetZoom(double factor, bool fit, bool save = true);
    void ApplyFit();
    void SetPresenting(bool on);
    void ToggleTree();
    void OpenQuickStart();
    void ShowStatus(UINT indicator, const QString& text);
    void ShowMessage(const QString& text);
    void SaveSettings() const;

    CMainFrame* m_pFrame;
    CKemoView* m_pTree;
    CDataView* m_pCanvas;
    CCodeView* m_pCode;
    CZoom m_zoom;
    std::unique_ptr<CCanvasScroll> m_pScroll;
    bool m_bFit = false;
    CAutoplay m_autoplay;
    bool m_bPresenting = false;
    bool m_bTreeWasVisible = true;
    bool m_bMenuWasVisible = true;
    Qt::WindowStates m_stateBeforePresenting;
};
