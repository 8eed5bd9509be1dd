// A window: a thin adapter on one Qt widget that turns the widget's events into virtual handlers.
// A window that paints itself keeps its picture in a picture cache, as a screen keeps what it shows:
// InvalidateRect collects a region, UpdateWindow paints it at once through OnPaint with the clip box set to
// the region's bounding box, and the widget only presents the picture. GetPicture shows what the screen
// shows. On a high-density screen the picture has the screen's pixels: the region is kept in them, rounded
// out, and the paint's context is scaled by the screen's device pixel ratio (see CWndPictureCache).
#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/window_defs.h"
#include "platform/ui/wnd_picture_cache.h"

class CDC;
class CFont;
class CFrameWnd;
class QTimer;
struct CCreateContext;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Destroys the window (and, for views and frames, this object with it).
    virtual BOOL DestroyWindow();

    // The widget that is this window: null before Create and after the window is destroyed.
    QWidget* GetWidget() const { return m_pWidget; }
    // The window object whose widget this is, or null.
    static CWnd* FromHandle(const QWidget* pWidget);
    // The nearest window object among the widget and its ancestors, or null.
    static CWnd* FromChildHandle(const QWidget* pWidget);
    CWnd* GetParent() const;
    // The frame window this window lies in, or null.
    CFrameWnd* GetParentFrame() const;
    UINT GetDlgCtrlID() const { return m_nID; }
    DWORD GetStyle() const { return m_dwStyle; }

    void GetClientRect(CRect* pRect) const;
    BOOL ShowWindow(int nCmdShow);
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void SetWindowText(const CString& rText);
    void GetWindowText(CString& rString) const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }
    void SetFocus();
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // OnTimer(nIDEvent) every nElapse milliseconds until KillTimer; returns nIDEvent, or 0 without a window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Adds the rectangle (null: the whole client area) to the region to paint.
    void InvalidateRect(const CRect* pRect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    // Paints the collected region now and shows the result.
    void UpdateWindow();
    // The cached picture: what the window shows, a pixel for each of the screen's (its ratio is the screen's).
    const QImage& GetPicture() const { return m_pictureCache.Image(); }

    // Makes an existing widget (a dialog's control) this window, without owning it.
    BOOL Attach(QWidget* pWidget, UINT nID);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // 0 to go on, -1 to fail the creation.
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Paints into the cached picture; the context's clip box is the region being painted.
    virtual void OnPaint(CDC* pDC);
    // Erases the region before a paint that asked for it; the default fills with the window colour.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A child control with id nID reports nCode (LBN_SELCHANGE, ...); TRUE when handled.
    virtual BOOL OnControlNotify(UINT nID, int nCode);

    // Makes the Qt widget that becomes this window; the default presents the cached picture.
    virtual QWidget* CreateWidget(const CREATESTRUCT& cs);
    // Puts a child window's widget in its place inside this window.
    virtual void PlaceChild(QWidget* pChild, UINT nID, const CRect& rect);
    // Makes pWidget this window: maps it, places it in the parent, runs OnCreate and shows it if WS_VISIBLE.
    BOOL CreateFromWidget(QWidget* pWidget, CREATESTRUCT& cs, CWnd* pParentWnd, UINT nID);
    // Sends nCode to the parent window's OnControlNotify with this window's id.
    void NotifyParent(int nCode);
    // The picture cache a self-drawn control paints into and presents.
    CWndPictureCache& PictureCache() { return m_pictureCache; }
    // Runs work on this window once the paint under way is on the screen, unless the window has gone.
    void AfterThisPaint(std::function<void(CWnd*)> work) const;

    BOOL m_bAutoDelete = FALSE;  // views and frames are deleted with their windows

private:
    friend class CWndWidget;
    void TakeWidget(QWidget* pWidget, bool bOwns);
    void OnWidgetDestroyed();
    void PaintInvalidRegion();
    // The first paint onto the surface, for a window whose whole picture is still to be painted.
    bool PaintFirstOntoSurface(const QRegion& region);
    // Runs the paint handlers on a context: OnEraseBkgnd when erase, then OnPaint.
    void RunPaintHandlers(CDC* pDC, bool erase);
    void HandleResize();

    QPointer<QWidget> m_pWidget;
    QMetaObject::Connection m_destroyedConnection;
    bool m_bOwnsWidget = false;
    bool m_bPaintsIntoCache = false;  // the widget presents the cached picture
    bool m_bInPaint = false;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    CFont* m_pFont = nullptr;
    std::map<UINT_PTR, std::unique_ptr<QTimer>> m_timers;
    CWndPictureCache m_pictureCache;
};
