// The code listing pane with a real document: filling the list, step requests, restarts at either
// end, the user's own choices in the list, and the notifications the other views receive.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>
#include <ostream>
#include <vector>

#include "listing/split_step.h"
#include "platform/ui/create_context.h"
#include "storyboard/build_state.h"
#include "views/code_view.h"
#include "views/kemo_doc.h"

namespace {
// "Lesson" has five steps, the second of two code lines; "One" has one step, "Empty" none.
const char* const kScript[] = {
    "CHAPTER Tests",
    "BEGIN_CASE", "TITLE = Five steps", "NAME = Lesson", "CODE_TEXT =",
    "int main()", "{", "\\  int a = 2;", "  a = a + 1;", "}", "// done",
    "END_CASE",
    "BEGIN_CASE", "TITLE = One step", "NAME = One", "CODE_TEXT =",
    "void f();",
    "END_CASE",
    "BEGIN_CASE", "TITLE = No code", "NAME = Empty", "CODE_TEXT =",
    "END_CASE",
    nullptr,
};

// What a view saw when a notification reached it.
struct Note {
    LPARAM nHint;
    int nPrevious;  // the current case's step indexes then (-2 without a current case)
    int nCurrent;
    int nSel;  // the listing's selection then
    bool operator==(const Note&) const = default;
};

void PrintTo(const Note& n, std::ostream* os)
{
    *os << "{" << n.nHint << ", previous " << n.nPrevious << ", current " << n.nCurrent << ", sel " << n.nSel << "}";
}

// Stands for the other panes: registered after the listing, it records what reaches it and sends the
// step requests, as the canvas does.
class CRecorderView : public CView {
public:
    std::vector<Note> m_notes;
    CTextListCtrl* m_pList = nullptr;

    void OnUpdate(CView*, LPARAM lHint, CObject*) override
    {
        auto* doc = static_cast<CKemoDoc*>(GetDocument());
        const bool current = doc->HasCurrentCase();
        m_notes.push_back({lHint, current ? doc->GetCurrentCase().m_nPreviousStep : -2,
                           current ? doc->GetCurrentCase().m_nCurrentStep : -2, m_pList->GetCurSel()});
    }

protected:
    void OnDraw(CDC*) override {}
};

class CCodeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nLessonCounter = 1000;  // lesson indexes with no storyboard builder: the steps stay as parsed
        for (int i = 0; kScript[i]; ++i) {
            if (CString(kScript[i]) == "BEGIN_CASE") {
                const CUseCase useCase(kScript, i);
                m_doc.m_mapUseCases.try_emplace(useCase.m_strName, useCase);
            }
        }
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        auto* view = new CCodeView;
        if (!view->Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, AFX_IDW_PANE_FIRST,
                          &context)) {
            FAIL() << "the view could not be created";
        }
        m_pView = view;
        m_doc.AddView(&m_recorder);
        m_recorder.m_pList = &List();
        m_pView->OnInitialUpdate();
    }
    void TearDown() override
    {
        if (m_pView)
            m_pView->DestroyWindow();
    }

    CTextListCtrl& List() { return m_pView->GetListCtrl(); }
    QWidget* Viewport() { return static_cast<QAbstractScrollArea*>(List().GetWidget())->viewport(); }
    // Selects the lesson as the topic tree does.
    void Select(const char* name)
    {
        m_doc.UpdateAllViews(nullptr, m_doc.SelectCase(name));
        m_recorder.m_notes.clear();
    }
    void Forward() { m_doc.UpdateAllViews(&m_recorder, HINT_STEP_FORWARD); }
    void Back() { m_doc.UpdateAllViews(&m_recorder, HINT_STEP_BACK); }
    std::vector<Note> TakeNotes()
    {
        std::vector<Note> notes;
        notes.swap(m_recorder.m_notes);
        return notes;
    }
    static std::vector<Note> Changed(int nPrevious, int nCurrent)
    {
        return {{HINT_STEP_CHANGED, nPrevious, nCurrent, nCurrent}};
    }
    // The restart: the other views hear the lesson selected again, with the selection already cleared.
    static std::vector<Note> Restarted() { return {{HINT_CASE_SELECTED, -1, -1, -1}}; }

    CKemoDoc m_doc;
    CRecorderView m_recorder;
    CCodeView* m_pView = nullptr;
};

TEST_F(CCodeViewTest, ListIsTheViewsOnlyChildAndFillsIt)
{
    CTextListCtrl& list = List();
    EXPECT_EQ(list.GetDlgCtrlID(), 101u);
    EXPECT_EQ(list.GetStyle(), 0x50300161u);
    EXPECT_EQ(list.GetFont(), &list.m_listFont);
    EXPECT_EQ(list.GetParent(), m_pView);
    EXPECT_EQ(list.GetWidget()->geometry(), m_pView->GetWidget()->rect());

    m_pView->GetWidget()->resize(420, 170);
    EXPECT_EQ(list.GetWidget()->geometry(), QRect(0, 0, 420, 170));
    EXPECT_EQ(list.GetCount(), 0) << "the initial update leaves the list empty";
}

TEST_F(CCodeViewTest, SelectingALessonListsOneItemPerStepWithNoneSelected)
{
    Select("Lesson");
    EXPECT_EQ(List().GetCount(), 5);
    EXPECT_EQ(List().GetCurSel(), -1);
    ASSERT_EQ(List().m_itemChunks.size(), 5u);
    EXPECT_EQ(CountSeparators(List().m_itemChunks[1]), 1) << "the continuation line is a row of step 1";

    Forward();
    Select("One");
    EXPECT_EQ(List().GetCount(), 1);
    EXPECT_EQ(List().GetCurSel(), -1);
}

TEST_F(CCodeViewTest, ForwardWalksTheStepsAndRestartsAfterTheLast)
{
    Select("Lesson");
    Forward();
    EXPECT_EQ(TakeNotes(), Changed(-1, 0));
    for (int step = 1; step < 5; ++step) {
        Forward();
        EXPECT_EQ(TakeNotes(), Changed(step - 1, step));
    }

    Forward();
    EXPECT_EQ(TakeNotes(), Restarted());
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(List().GetCount(), 5) << "the sender's own list keeps its items";

    Forward();
    EXPECT_EQ(TakeNotes(), Changed(-1, 0));
}

TEST_F(CCodeViewTest, BackStepsUpAndRestartsBeforeTheFirst)
{
    Select("Lesson");
    Back();
    EXPECT_TRUE(TakeNotes().empty()) << "nothing selected: back does nothing";
    EXPECT_EQ(List().GetCurSel(), -1);

    Forward();
    Forward();
    TakeNotes();
    Back();
    EXPECT_EQ(TakeNotes(), Changed(1, 0));

    Back();
    EXPECT_EQ(TakeNotes(), Restarted());
    EXPECT_EQ(List().GetCount(), 5);
    Back();
    EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(CCodeViewTest, OneStepLessonLandsOnItsStepAgain)
{
    Select("One");
    Forward();
    EXPECT_EQ(TakeNotes(), Changed(-1, 0));
    Forward();
    EXPECT_EQ(TakeNotes(), Changed(0, 0)) << "announced again, not restarted";
    Back();
    EXPECT_EQ(TakeNotes(), Restarted());
}

TEST_F(CCodeViewTest, StepRequestsOnAnEmptyListDoNothing)
{
    for (const char* lesson : {"", "Empty"}) {
        SCOPED_TRACE(lesson);
        if (*lesson)
            Select(lesson);
        Forward();
        Back();
        EXPECT_TRUE(TakeNotes().empty());
        EXPECT_EQ(List().GetCount(), 0);
    }
}

TEST_F(CCodeViewTest, UserChoiceInTheListBecomesTheCurrentStep)
{
    Select("Lesson");
    Forward();
    TakeNotes();

    // Items 0 to 2 are 18, 36 and 18 pixels high: item 3 starts at 72.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(40, 80));
    EXPECT_EQ(TakeNotes(), Changed(0, 3));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(40, 75));
    EXPECT_TRUE(TakeNotes().empty()) << "the same item again changes nothing";

    QTest::keyClick(List().GetWidget(), Qt::Key_Down);
    EXPECT_EQ(TakeNotes(), Changed(3, 4));
    Forward();
    EXPECT_EQ(TakeNotes(), Restarted()) << "the user's choice is where stepping goes on from";
}

TEST_F(CCodeViewTest, OtherNotificationsEmptyTheList)
{
    for (LPARAM hint : {LPARAM(0), LPARAM(HINT_NO_CASE), LPARAM(HINT_STEP_CHANGED)}) {
        SCOPED_TRACE(hint);
        Select("Lesson");
        Forward();
        ASSERT_EQ(List().GetCount(), 5);
        m_doc.UpdateAllViews(&m_recorder, hint);
        EXPECT_EQ(List().GetCount(), 0);
        EXPECT_EQ(List().GetCurSel(), -1);
        EXPECT_TRUE(List().m_itemChunks.empty());
    }

    // The tree's selection of a text that names no lesson.
    Select("Lesson");
    EXPECT_EQ(m_doc.SelectCase("Tests"), HINT_NO_CASE);
    m_doc.UpdateAllViews(nullptr, HINT_NO_CASE);
    EXPECT_EQ(List().GetCount(), 0);
}
} // namespace
