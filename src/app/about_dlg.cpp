// About box.
#include "app/about_dlg.h"

#include "app/app_resources.h"
#include "canvas/maker.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) { RegisterAppResources(); }

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEB_ADDRESS, m_editWebAddress);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_editWebAddress.SetWindowText(kMakerWebAddress);
    return TRUE;
}
