// What a learner and a teacher use beyond the lessons themselves: zoom (keys, Fit and Ctrl+wheel, kept in
// the settings, with scroll bars past the pane), presenting full screen (the picture fitted to the screen
// and centred, the code a band where it leaves room), hiding the topic tree or the code, autoplay and the Quick Start
// key. The main frame hands it the commands it does not handle itself; the menu's check marks follow.
#pragma once

#include <QByteArray>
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
    // While presenting: the code a band beside or below the picture, where the picture fitted to the screen
    // leaves room.
    void PlaceCodeBand();
    void ToggleTree();
    void ToggleCode();
    // The check marks of Show Tree, Show Code, Fit, Present and Play as things are now.
    void UpdateChecks();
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
    bool m_bStatusBarWasVisible = true;
    Qt::WindowStates m_stateBeforePresenting;
    double m_zoomBeforePresenting = 1.0;
    bool m_bFitBeforePresenting = false;
    QByteArray m_codeSplitBeforePresenting;  // the canvas and code splitter's sizes and orientation
};
