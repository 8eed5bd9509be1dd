// Modal dialogs from a template: the result of OK, Enter, Escape and closing, OnInitDialog with a
// control bound by DDX_Control, and a template that does not exist.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "test_support.h"

namespace {
// Binds control 1000 to m_editAddress through DDX_Control and counts how often OnInitDialog runs.
// The edit text is set after the base OnInitDialog, when the test sees the member already attached
// to the dialog's line edit.
class CTestDlg : public CDialog {
public:
    CTestDlg(UINT nIDTemplate = kTestDialog) : CDialog(nIDTemplate) {}
    CEdit m_editAddress;
    int m_nInits = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, 1000, m_editAddress);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ++m_nInits;
        m_editAddress.SetWindowText("www.example.test");
        return TRUE;
    }
};

struct Seen {
    QString caption;
    QString editText;
    bool readOnly = false;
    QString label;
    bool defaultButton = false;
};

// Collects what a user would see. Only the first line edit and the first push button are
// inspected, and label ends up as the last non-empty label in child order.
Seen Inspect(QWidget* w)
{
    Seen seen;
    seen.caption = w->windowTitle();
    if (auto* edit = w->findChild<QLineEdit*>()) {
        seen.editText = edit->text();
        seen.readOnly = edit->isReadOnly();
    }
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            seen.label = label->text();
    }
    if (auto* button = w->findChild<QPushButton*>())
        seen.defaultButton = button->isDefault();
    return seen;
}

// The answerer runs while the dialog is modal, checks the binding, then clicks the first push
// button, which must be the default one and end with IDOK. After DoModal returns, the member holds
// no widget.
TEST(CDialogTest, OkButtonEndsWithIdOkAfterInitialisingTheBoundEdit)
{
    CTestDlg dlg;
    Seen seen;
    bool attached = false;
    CModalAnswerer answer([&](QWidget* w) {
        seen = Inspect(w);
        attached = dlg.m_editAddress.GetWidget() == w->findChild<QLineEdit*>();
        QTest::mouseClick(w->findChild<QPushButton*>(), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(answer.Count(), 1);
    EXPECT_EQ(dlg.m_nInits, 1);
    EXPECT_TRUE(attached) << "DDX_Control made control 1000 the member";
    EXPECT_EQ(seen.caption, "About Test");
    EXPECT_EQ(seen.editText, "www.example.test");
    EXPECT_TRUE(seen.readOnly);
    EXPECT_EQ(seen.label, "Test Title");
    EXPECT_TRUE(seen.defaultButton);
    EXPECT_EQ(dlg.m_editAddress.GetWidget(), nullptr) << "the control went with the dialog";
}

struct CloseCase {
    const char* name;
    std::function<void(QWidget*)> close;
    int nExpected;
};

class CDialogCloseTest : public ::testing::TestWithParam<CloseCase> {};

// Enter triggers the default button and gives IDOK; Escape and closing the window give IDCANCEL.
// The first answerer is scoped so it is gone before the second is installed. Showing the same
// object again runs OnInitDialog a second time, hence 2.
TEST_P(CDialogCloseTest, DoModalReturnsHowTheDialogWasClosed)
{
    CTestDlg dlg;
    {
        CModalAnswerer answer(GetParam().close);
        EXPECT_EQ(dlg.DoModal(), GetParam().nExpected);
        EXPECT_EQ(answer.Count(), 1);
    }

    // The same dialog object can be shown again.
    CModalAnswerer again([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nInits, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CDialogCloseTest,
    ::testing::Values(CloseCase{"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, IDOK},
                      CloseCase{"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, IDCANCEL},
                      CloseCase{"CloseButton", [](QWidget* w) { w->close(); }, IDCANCEL}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// Template 59998 is not defined, so DoModal returns -1 without showing a window: the answerer
// never fires and OnInitDialog never runs.
TEST(CDialogTest, MissingTemplateShowsNothing)
{
    CTestDlg dlg(59998);
    CModalAnswerer answer(RejectDialog);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(answer.Count(), 0);
    EXPECT_EQ(dlg.m_nInits, 0);
}
} // namespace
