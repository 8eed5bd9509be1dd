// The code listing pane: the current lesson's steps, one list item each, with the current step
// selected. Step requests from the other views and the user's choices in the list change the current
// step here, and only here; stepping past either end starts the lesson over.
#pragma once

#include "platform/ui/view.h"
#include "views/text_list_ctrl.h"

class CKemoDoc;

class CCodeView : public CView {
public:
    static constexpr UINT kListId = 101;
    static constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                                        LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

    CKemoDoc* GetDocument() const;

    // Makes the view window and the list inside it.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void OnInitialUpdate() override;
    CTextListCtrl& GetListCtrl() { return m_list; }
    // The listing's font and rows follow the canvas's zoom; the current step stays current.
    void SetZoom(double factor);

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The list covers the whole view.
    void OnDraw(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnControlNotify(UINT nID, int nCode) override;
    // The list's selection changed: it becomes the current step, and the other views hear of it.
    void OnListSelChange();

private:
    void StepForward();
    void StepBack();
    // Clears the selection and makes the same lesson current again, from its start.
    void Restart();
    // Fills the list with the current lesson's steps, or its whole program when it gives one.
    void FillList();
    // A lesson that gives its program lists the program's lines; the steps point at them.
    bool ShowsProgram() const;
    int CurrentStep() const;
    int StepCount() const;
    // Makes the step current (its item, or its program line, selected) and tells the other views.
    void GoToStep(int step);

    CTextListCtrl m_list;
};
