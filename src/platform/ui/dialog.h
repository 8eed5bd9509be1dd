// A modal dialog built from a dialog template of the resource tables. DoModal runs OnInitDialog (which
// exchanges data through DoDataExchange) and returns the code EndDialog was given: IDOK from the OK
// button or Enter, IDCANCEL from Escape or the window's close button.
#pragma once

#include <QPointer>
#include <map>

#include "platform/ui/wnd.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;  // TRUE: from the controls to the members
    CDialog* m_pDlgWnd;
};

// Makes the dialog's control nIDC the window rControl.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Shows the dialog and returns when it is closed: the code given to EndDialog, or -1 when the
    // dialog cannot be made.
    virtual int DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // The widget of the control with id nID, or null.
    QWidget* GetDlgItemWidget(int nID) const;

protected:
    // Exchanges data into the controls; TRUE to let the dialog set the initial focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

private:
    friend class CDialogWidget;
    QWidget* BuildFromTemplate();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::map<int, QPointer<QWidget>> m_controls;
};
