// The canvas window: paints through the canvas painter and drives the reveal from its timer.
#include "views/data_view.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "canvas/picture_size.h"
#include "course/step_text.h"
#include "platform/ui/frame_wnd.h"
#include "views/kemo_doc.h"

namespace {
// The introduction screen in words.
const char kIntroductionText[] = "Introduction to C++ Programming\nInstructions:\n1. Select topic from the tree.\n"
                                 "2. Click inside the demo window to view the animation.";
// The introduction's texts end there; a lesson's picture keeps this margin around its objects.
constexpr CSize kIntroductionSize(560, 215);
} // namespace

CDataView::CDataView() = default;

CKemoDoc* CDataView::GetDocument() const { return static_cast<CKemoDoc*>(CView::GetDocument()); }

BOOL CDataView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    m_nTimerId = SetTimer(kTimerId, m_nTimerInterval, nullptr);
    return TRUE;
}

BOOL CDataView::DestroyWindow()
{
    KillTimer(m_nTimerId);
    m_painter.m_fontTitle.DeleteObject();
    return CView::DestroyWindow();
}

void CDataView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_painter.m_reveal.SetIdle();
    UpdateAccessibleText();
}

void CDataView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (lHint == HINT_STEP_CHANGED)
        m_painter.m_reveal.Start();
    else
        m_painter.m_reveal.SetIdle();
    InvalidateRect(nullptr, TRUE);
    UpdateAccessibleText();
    if (lHint != HINT_STEP_CHANGED && m_pictureChanged)
        m_pictureChanged();
}

void CDataView::UpdateAccessibleText()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    CUseCase* current = CurrentCase();
    const int step = current ? current->m_nCurrentStep : -1;
    QString name = QStringLiteral("Lesson canvas");
    QString description = QString::fromLatin1(kIntroductionText);
    if (current && step >= 0) {
        const QStringList lines = StepTextLines(*current, step);
        name += QStringLiteral(": %1, %2").arg(lines.value(0), lines.value(1));
        description = StepText(*current, step);
    } else if (current) {
        name += QStringLiteral(": ") + current->m_strTitle.ToQString().simplified();
        description = current->m_strTitle.ToQString().simplified();
    }
    // A screen reader speaks a changed name and description. Both hold the step number, so every step
    // change announces both: the widget raises NameChanged and DescriptionChanged itself, once each.
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

void CDataView::SetZoom(double factor)
{
    if (factor == m_fZoom)
        return;
    m_fZoom = factor;
    m_painter.m_reveal.SetIdle();
    InvalidateRect(nullptr, TRUE);
}

void CDataView::SetScroll(CPoint scroll)
{
    if (scroll == m_scroll)
        return;
    m_scroll = scroll;
    // As after a resize: the step is shown whole from the new place.
    m_painter.m_reveal.SetIdle();
    InvalidateRect(nullptr, TRUE);
}

CSize CDataView::PictureSize() const
{
    CUseCase* current = CurrentCase();
    if (!current)
        return kIntroductionSize;
    return LessonPictureSize(*current, CSize(kIntroductionSize.cx, 60));
}

CUseCase* CDataView::CurrentCase() const
{
    CKemoDoc* doc = GetDocument();
    return (doc && doc->HasCurrentCase()) ? &doc->GetCurrentCase() : nullptr;
}

void CDataView::OnDraw(CDC* pDC)
{
    if (IsMoved()) {
        // The lesson's coordinates are scaled; the window origin the paint was given is in window pixels.
        const CPoint origin = pDC->GetWindowOrg();
        const CPoint viewport = pDC->GetViewportOrg();
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(viewport.x - origin.x - m_scroll.x, viewport.y - origin.y - m_scroll.y);
        pDC->SetScale(m_fZoom);
    }
    m_painter.OnDraw(pDC, CurrentCase());
}

bool CDataView::IsMoved() const { return m_fZoom != 1.0 || m_scroll != CPoint(0, 0); }

CRect CDataView::ToWindow(const CRect& r) const
{
    if (!IsMoved())
        return r;
    return CRect(int(std::floor(r.left * m_fZoom)) - m_scroll.x, int(std::floor(r.top * m_fZoom)) - m_scroll.y,
                 int(std::ceil(r.right * m_fZoom)) - m_scroll.x, int(std::ceil(r.bottom * m_fZoom)) - m_scroll.y);
}

BOOL CDataView::OnEraseBkgnd(CDC*)
{
    // The paint covers everything: erasing first would only flicker.
    return FALSE;
}

void CDataView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    m_painter.m_reveal.SetIdle();
}

void CDataView::OnTimer(UINT_PTR)
{
    CRect client;
    GetClientRect(&client);
    if (IsMoved())
        client.SetRect(int(std::floor(m_scroll.x / m_fZoom)), int(std::floor(m_scroll.y / m_fZoom)),
                       int(std::ceil((m_scroll.x + client.Width()) / m_fZoom)),
                       int(std::ceil((m_scroll.y + client.Height()) / m_fZoom)));
    const CSceneReveal::Window window{[this](const CRect& r) {
                                          const CRect area = ToWindow(r);
                                          InvalidateRect(&area, TRUE);
                                      },
                                      [this] { InvalidateRect(nullptr, TRUE); }, [this] { UpdateWindow(); }};
    m_painter.m_reveal.Tick(CurrentCase(), client, window);
}

void CDataView::RequestStep(LPARAM hint)
{
    if (CurrentCase() && m_painter.m_reveal.IsIdle())
        GetDocument()->UpdateAllViews(this, hint, nullptr);
}

void CDataView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!CurrentCase()) {
        // Without a lesson the canvas shows the start screen, whose click opens the About box.
        if (CFrameWnd* frame = GetParentFrame())
            frame->RouteCommand(ID_APP_ABOUT);
    } else {
        RequestStep(HINT_STEP_FORWARD);
    }
    CView::OnLButtonUp(nFlags, point);
}

void CDataView::OnRButtonUp(UINT nFlags, CPoint point)
{
    RequestStep(HINT_STEP_BACK);
    CView::OnRButtonUp(nFlags, point);
}

void CDataView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_LEFT:
    case VK_UP:
        RequestStep(HINT_STEP_BACK);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        RequestStep(HINT_STEP_FORWARD);
        break;
    default:
        break;
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}
