// The code listing of a lesson that gives its whole program: one numbered item per program line, and the
// highlight on the line of the current step as stepping goes forward, back, round a loop and restarts.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>

#include "platform/ui/create_context.h"
#include "storyboard/build_state.h"
#include "views/code_view.h"
#include "views/kemo_doc.h"

namespace {

// The case has a name and a title but no code text, so it parses with no program and no steps;
// SetUp adds both by hand.
const char* const kEmpty[] = {"BEGIN_CASE", "NAME = Loop", "TITLE = Loop", "END_CASE", nullptr};

class CProgramListingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nLessonCounter = 1000;  // no storyboard builder: the steps stay as made here
        // Parsing starts at index 0, where BEGIN_CASE stands in kEmpty.
        CUseCase useCase(kEmpty, 0);
        for (const char* line : {"int main()", "{", "    int i = 0;", "    while (i < 2)", "        i = i + 1;", "}"})
            useCase.m_program.emplace_back(line);
        // A loop: the head and the body twice, then the end.
        for (int line : {3, 4, 5, 4, 5, 4, 6}) {
            useCase.m_steps.emplace_back(useCase.m_program[size_t(line - 1)]);
            useCase.m_steps.back().m_nLine = line;
        }
        // Keyed by the parsed name "Loop", which SelectCase looks up at the end of SetUp.
        m_doc.m_mapUseCases.try_emplace(useCase.m_strName, useCase);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        m_pView = new CCodeView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 300, 200), nullptr,
                                    AFX_IDW_PANE_FIRST, &context));
        m_pView->OnInitialUpdate();
        // Selecting the lesson fills the list before each test with nothing highlighted, so the
        // first Forward lands on step 0.
        m_doc.UpdateAllViews(nullptr, m_doc.SelectCase("Loop"));
    }
    void TearDown() override
    {
        if (m_pView)
            m_pView->DestroyWindow();
    }

    CTextListCtrl& List() { return m_pView->GetListCtrl(); }
    int Step() { return m_doc.GetCurrentCase().m_nCurrentStep; }
    void Forward() { m_doc.UpdateAllViews(nullptr, HINT_STEP_FORWARD); }
    void Back() { m_doc.UpdateAllViews(nullptr, HINT_STEP_BACK); }

    CKemoDoc m_doc;
    CCodeView* m_pView = nullptr;
};

} // namespace

TEST_F(CProgramListingTest, ListsTheWholeProgramWithLineNumbers)
{
    ASSERT_EQ(List().GetCount(), 6);
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(List().GetItemText(0), QStringLiteral("1  int main()")) << "the number is a chunk of its own";
    // An item's first chunk is its line number followed by two spaces, drawn in grey apart from
    // the code.
    EXPECT_EQ(List().m_itemChunks[3].front(), CString("4  "));
    EXPECT_EQ(List().m_itemChunks[3].front().m_crColor, RGB(128, 128, 128));
    EXPECT_EQ(List().GetItemText(1), QStringLiteral("2  {"));
}

TEST_F(CProgramListingTest, HighlightFollowsTheStepsLineRoundTheLoop)
{
    const struct {
        int m_nStep;
        int m_nSel;
    } kWalk[] = {{0, 2}, {1, 3}, {2, 4}, {3, 3}, {4, 4}, {5, 3}, {6, 5}};
    for (const auto& expected : kWalk) {
        Forward();
        EXPECT_EQ(Step(), expected.m_nStep);
        EXPECT_EQ(List().GetCurSel(), expected.m_nSel) << "step " << expected.m_nStep;
    }
    Forward();
    EXPECT_EQ(Step(), -1) << "past the last step the lesson starts over";
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(List().GetCount(), 6);

    for (int k = 0; k < 5; ++k)
        Forward();
    Back();
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(List().GetCurSel(), 3);
}

TEST_F(CProgramListingTest, ClickingALineGoesToTheNextStepThatRunsIt)
{
    Forward();  // step 0, line 3
    QWidget* viewport = static_cast<QAbstractScrollArea*>(List().GetWidget())->viewport();
    CRect item;
    List().GetItemRect(4, &item);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, item.top + 2));
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(List().GetCurSel(), 4);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, item.top + 2));
    EXPECT_EQ(Step(), 2) << "the same item again changes nothing";

    // Item 1 is the opening brace, a line that no step's m_nLine names.
    List().GetItemRect(1, &item);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, item.top + 2));
    EXPECT_EQ(Step(), 2) << "no step runs the brace: the current step stays";
    EXPECT_EQ(List().GetCurSel(), 4);

    List().GetItemRect(3, &item);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, item.top + 2));
    EXPECT_EQ(Step(), 3) << "the loop's head after the current step";
}
