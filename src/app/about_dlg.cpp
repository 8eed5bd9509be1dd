// About box.
#include "app/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/app_resources.h"
#include "lessons/maker.h"

// The resource tables are registered before the dialog base builds itself from IDD_ABOUTBOX, whose
// template comes from those tables.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) { RegisterAppResources(); }

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binds the IDC_WEB_ADDRESS edit control to m_editWebAddress, so that OnInitDialog can fill
    // it.
    DDX_Control(pDX, IDC_WEB_ADDRESS, m_editWebAddress);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template leaves this read-only edit empty; the address is put in here so that it can be
    // selected and copied.
    m_editWebAddress.SetWindowText(kMakerWebAddress);
    // When the version item is not a QLabel, it keeps the untranslated English text of the
    // template.
    if (auto* version = qobject_cast<QLabel*>(GetDlgItemWidget(IDC_VERSION)))
        version->setText(QCoreApplication::translate("AboutDialog",
                                                     "\nVersion %1, under the MIT License. The fonts are "
                                                     "under the SIL Open Font License 1.1.")
                             .arg(QStringLiteral(PROJECT_VERSION_STRING)));
    return TRUE;
}
