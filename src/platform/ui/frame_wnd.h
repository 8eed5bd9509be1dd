// A frame window: a QMainWindow with the menu bar and accelerators of its resource number, a client
// area of views, and a status bar. Commands go to the active view, its document, the frame and the
// application, in that order.
#pragma once

#include <QPointer>
#include <vector>

#include "platform/ui/wnd.h"

class CDocument;
class CStatusBar;
class CView;
class QAction;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window with the menu, accelerators, icon and title of nIDResource. On failure the
    // frame object is gone.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const;
    // Makes the view the active one and gives it the keyboard focus.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;
    // The views of the client area in pane order (left to right, top to bottom).
    std::vector<CView*> GetPaneViews() const;
    // The menu item of the command; null when no menu has one.
    QAction* GetMenuAction(UINT nID) const;

    // Gives every view of the document its initial update, activates the first pane if none is active
    // and shows the frame when bMakeVisible.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // The caption: the window title, after the document's title when the style has FWS_ADDTOTITLE.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Offers the command to the active view, its document, this frame and the application.
    BOOL RouteCommand(UINT nID);

    CStatusBar* GetStatusBar() const;
    const CString& GetTitle() const { return m_strTitle; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Creates the client area (OnCreateClient); -1 when that fails.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // The default makes the context's view as the only pane.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // View, Status Bar and the next and previous pane commands.
    BOOL OnCommand(UINT nID) override;
    void PlaceChild(QWidget* pChild, UINT nID, const CRect& rect) override;

    CString m_strTitle;

private:
    friend class CFrameWidget;
    void BuildMenu(QWidget* pFrame, UINT nIDResource);
    void BuildAccelerators(QWidget* pFrame, UINT nIDResource);
    void ShowPrompt(UINT nID);
    void ShowIdleMessage();
    void ActivateNextPane(int step);
    BOOL CanClose();
    void OpenDroppedFile(const CString& path);

    QPointer<QWidget> m_pActiveViewWidget;
    QPointer<QWidget> m_pStatusBarWidget;
    QPointer<QAction> m_pStatusBarAction;
};
