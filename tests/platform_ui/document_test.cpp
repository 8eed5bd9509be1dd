// Document: view registration order, UpdateAllViews delivery (order, skipped sender, nesting), the
// initial update and the modified flag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/dc.h"
#include "platform/ui/document.h"
#include "platform/ui/view.h"

namespace {
// One OnUpdate call as CLogView records it: the receiving view's index, the hint and the sender's
// index. The defaulted == lets EXPECT_EQ compare whole logs.
struct Delivery {
    int nView;
    LPARAM lHint;
    int nSender;  // -1: no sender
    bool operator==(const Delivery&) const = default;
};

// gtest uses this overload to print a Delivery in a failure message instead of its raw bytes.
void PrintTo(const Delivery& d, std::ostream* os) { *os << "{view " << d.nView << ", hint " << d.lHint << ", sender " << d.nSender << "}"; }

// A view that appends every OnUpdate call to a log shared by all views of a test, and counts its
// draws.
class CLogView : public CView {
public:
    CLogView(int nIndex, std::vector<Delivery>* log) : m_nIndex(nIndex), m_pLog(log) {}
    int Index() const { return m_nIndex; }
    // Optional hook, run after the delivery is logged, so a test can act from inside a broadcast,
    // for example by broadcasting again or removing a view.
    std::function<void(CLogView* self, LPARAM hint)> m_react;
    int m_nDraws = 0;
    // Clip box of the latest OnDraw, which shows how much of the view was repainted.
    CRect m_rcLastClip;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        // None of these broadcasts passes a hint object.
        EXPECT_EQ(pHint, nullptr);
        // A null sender, or one that is not a CLogView, is logged as -1.
        auto* sender = dynamic_cast<CLogView*>(pSender);
        m_pLog->push_back({m_nIndex, lHint, sender ? sender->Index() : -1});
        if (m_react)
            m_react(this, lHint);
        // The base call comes last so its default repaint still runs;
        // DefaultUpdateRepaintsTheWholeView depends on it.
        CView::OnUpdate(pSender, lHint, pHint);
    }
    void OnDraw(CDC* pDC) override
    {
        ++m_nDraws;
        pDC->GetClipBox(&m_rcLastClip);
    }

private:
    int m_nIndex;
    std::vector<Delivery>* m_pLog;
};

// Every test starts with three views, indices 0 to 2, added in that order and all writing to
// m_log.
class CDocumentTest : public ::testing::Test {
protected:
    CDocumentTest()
    {
        // This registration order is the delivery order that the expected logs assume.
        for (int i = 0; i < 3; ++i) {
            m_views.push_back(std::make_unique<CLogView>(i, &m_log));
            m_doc.AddView(m_views.back().get());
        }
    }
    CLogView* View(int i) { return m_views[size_t(i)].get(); }

    // Members are destroyed in reverse order, so the views go first, then the document, and the
    // log the views write to outlives both.
    std::vector<Delivery> m_log;
    CDocument m_doc;
    std::vector<std::unique_ptr<CLogView>> m_views;
};

struct BroadcastCase {
    const char* name;
    int nSender;            // view that broadcasts, -1 for none
    LPARAM lHint;
    int nReactingView;      // view that broadcasts again when it receives lHint, -1 for none
    // Hint of the nested broadcast; it differs from lHint in every case that has a reacting view.
    LPARAM lNestedHint;
    std::vector<Delivery> expected;
};

class CBroadcastTest : public CDocumentTest, public ::testing::WithParamInterface<BroadcastCase> {};

TEST_P(CBroadcastTest, DeliversInRegistrationOrderSkippingTheSender)
{
    const BroadcastCase& c = GetParam();
    if (c.nReactingView >= 0) {
        // The hook fires only on the outer hint, so the nested broadcast does not trigger itself
        // again. In NestedFromFirstView, view 0 gets hint 1 and broadcasts 2 as sender 0; views 1
        // and 2 get 2, and then the outer broadcast resumes with 1 for views 1 and 2.
        View(c.nReactingView)->m_react = [this, &c](CLogView* self, LPARAM hint) {
            if (hint == c.lHint)
                m_doc.UpdateAllViews(self, c.lNestedHint);
        };
    }
    // A sender of -1 becomes a null sender, which every view receives.
    m_doc.UpdateAllViews(c.nSender >= 0 ? View(c.nSender) : nullptr, c.lHint);
    EXPECT_EQ(m_log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CBroadcastTest,
    ::testing::Values(
        BroadcastCase{"NoSender", -1, 1965, -1, 0, {{0, 1965, -1}, {1, 1965, -1}, {2, 1965, -1}}},
        BroadcastCase{"FirstViewSends", 0, 1966, -1, 0, {{1, 1966, 0}, {2, 1966, 0}}},
        BroadcastCase{"MiddleViewSends", 1, 1968, -1, 0, {{0, 1968, 1}, {2, 1968, 1}}},
        // The last view answers a request with its own broadcast, which is delivered completely (the
        // requester included) before the outer broadcast ends.
        BroadcastCase{"NestedFromLastView", 1, 1968, 2, 1967,
                      {{0, 1968, 1}, {2, 1968, 1}, {0, 1967, 2}, {1, 1967, 2}}},
        // A nested broadcast from the first view runs to its end before the outer one reaches view 1.
        BroadcastCase{"NestedFromFirstView", -1, 1, 0, 2,
                      {{0, 1, -1}, {1, 2, 0}, {2, 2, 0}, {1, 1, -1}, {2, 1, -1}}}),
    [](const ::testing::TestParamInfo<BroadcastCase>& info) { return std::string(info.param.name); });

TEST_F(CDocumentTest, ViewRemovedDuringABroadcastIsNotCalled)
{
    // View 0 removes view 2 while the broadcast is still running. View 2 was registered when the
    // broadcast began, yet it must not be called, and it must be detached from the document.
    View(0)->m_react = [this](CLogView*, LPARAM) { m_doc.RemoveView(View(2)); };
    m_doc.UpdateAllViews(nullptr, 5);
    EXPECT_EQ(m_log, (std::vector<Delivery>{{0, 5, -1}, {1, 5, -1}}));
    EXPECT_EQ(View(2)->GetDocument(), nullptr);
    EXPECT_EQ(m_doc.GetViews().size(), 2u);
}

TEST_F(CDocumentTest, InitialUpdateIsAnUpdateWithHintZeroAndNoSender)
{
    // Called directly rather than broadcast, so only view 1 logs a delivery, with hint 0 and no
    // sender.
    View(1)->OnInitialUpdate();
    EXPECT_EQ(m_log, (std::vector<Delivery>{{1, 0, -1}}));
}

TEST_F(CDocumentTest, DestroyedDocumentLeavesItsViewsWithoutOne)
{
    // The document is on the heap so it can be destroyed while the view still exists; its
    // destruction must clear the view's document pointer.
    auto doc = std::make_unique<CDocument>();
    CLogView view(7, &m_log);
    doc->AddView(&view);
    EXPECT_EQ(view.GetDocument(), doc.get());
    doc.reset();
    EXPECT_EQ(view.GetDocument(), nullptr);
}

TEST(CViewUpdateTest, DefaultUpdateRepaintsTheWholeView)
{
    std::vector<Delivery> log;
    CDocument doc;
    auto* view = new CLogView(0, &log);  // deleted with its window
    // A 100 x 50 window, which is the clip box expected after the update.
    ASSERT_TRUE(view->Create(nullptr, nullptr, 0, CRect(0, 0, 100, 50), nullptr, 1));
    doc.AddView(view);
    // Flushes any pending paint, so the count taken next leaves out the window's first paint.
    view->UpdateWindow();
    const int draws = view->m_nDraws;

    // The base OnUpdate invalidates the view, and the UpdateWindow after it paints exactly once,
    // with the whole client area as the clip box.
    doc.UpdateAllViews(nullptr, 1967);
    view->UpdateWindow();
    EXPECT_EQ(view->m_nDraws, draws + 1);
    EXPECT_EQ(view->m_rcLastClip, CRect(0, 0, 100, 50));
    view->DestroyWindow();
}

TEST(CDocumentFlagTest, ModifiedFlagIsKeptAndNewDocumentClearsIt)
{
    // Counts DeleteContents calls; OnNewDocument must call it once and also clear the modified
    // flag.
    struct CCountingDoc : CDocument {
        int m_nDeletes = 0;
        void DeleteContents() override { ++m_nDeletes; }
    } doc;
    EXPECT_FALSE(doc.IsModified());
    // With no argument, SetModifiedFlag sets the flag.
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_nDeletes, 1);
    // Explicit TRUE and then FALSE leave the flag cleared.
    doc.SetModifiedFlag(TRUE);
    doc.SetModifiedFlag(FALSE);
    EXPECT_FALSE(doc.IsModified());
}
} // namespace
