// The About box: the program's name, a notice, and the maker's web address to select and copy.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    CEdit m_editWebAddress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
