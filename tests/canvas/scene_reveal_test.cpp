// The canvas's reveal state machine, driven without a window: paints, ticks and what each tick repaints.
#include <gtest/gtest.h>

#include <memory>

#include "build_case.h"
#include "canvas/scene_reveal.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"

namespace {


CDrawObject* Box(int x) { return new CDrawRectangle(CRect(x, 10, x + 20, 30), "", 0); }

// A window that records what a tick asks for and paints synchronously when asked to update.
struct FakeWindow {
    FakeWindow(CSceneReveal& r, CUseCase& c) : reveal(r), useCase(c) {}
    CSceneReveal& reveal;
    CUseCase& useCase;
    QImage image{400, 100, QImage::Format_RGB32};
    std::vector<CRect> invalidated;
    int fullRepaints = 0;
    int paints = 0;

    CSceneReveal::Window Ops()
    {
        return {[this](const CRect& r) { invalidated.push_back(r); }, [this] { ++fullRepaints; },
                [this] { Paint(); }};
    }
    void Paint()
    {
        CDC dc(&image);
        reveal.PaintSteps(&dc, useCase);
        ++paints;
    }
    void Tick() { reveal.Tick(&useCase, CRect(0, 0, 400, 100), Ops()); }
};

class SceneReveal : public ::testing::Test {
protected:
    // A fresh case, for a test that tries several in turn.
    void Renew()
    {
        m_build.reset();
        m_build = std::make_unique<CBuildCase>();
        m_case = &m_build->Case();
    }
    // Gives step s a picture and `reveal` reveal frames of one box each.
    void Fill(int s, int reveal, int x0 = 0)
    {
        CStep& step = m_case->m_steps[size_t(s)];
        step.m_frames.emplace_back();
        for (int i = 0; i < reveal; ++i) {
            step.m_frames.front().Add(Box(x0 + 30 * i));
            step.m_frames.emplace_back();
            step.m_frames.back().Add(Box(x0 + 30 * i));
        }
    }
    void Select(int step, int previous)
    {
        m_case->m_nCurrentStep = step;
        m_case->m_nPreviousStep = previous;
        m_reveal.Start();
    }
    std::pair<unsigned, unsigned> Now() const { return {m_reveal.m_nFrame, m_reveal.m_nPaintedFrame}; }

    std::unique_ptr<CBuildCase> m_build = std::make_unique<CBuildCase>();
    CUseCase* m_case = &m_build->Case();
    CSceneReveal m_reveal;
};

using State = std::pair<unsigned, unsigned>;

} // namespace

TEST_F(SceneReveal, RevealsOneFramePerTickThenGoesIdleWithoutRepainting)
{
    Fill(0, 3);
    FakeWindow w{m_reveal, *m_case};
    Select(0, -1);
    EXPECT_EQ(Now(), State(1, 0));  // Starting
    w.Paint();
    EXPECT_EQ(Now(), State(1, 1));  // Painted frame 1
    w.Tick();
    EXPECT_EQ(Now(), State(2, 2));  // tick invalidated frame 2 and painted it at once
    ASSERT_EQ(w.invalidated.size(), 1u);
    EXPECT_EQ(w.invalidated[0], CRect(30, 10, 50, 30));
    w.Tick();
    EXPECT_EQ(Now(), State(3, 3));
    const int paints = w.paints;
    w.Tick();  // frame 4 does not exist: idle, nothing repainted
    EXPECT_EQ(Now(), State(0, 1));
    EXPECT_EQ(w.paints, paints);
    w.Tick();
    EXPECT_EQ(Now(), State(0, 1));
}

TEST_F(SceneReveal, WaitingTickIsSkippedUntilThePaintHappens)
{
    Fill(0, 3);
    FakeWindow w{m_reveal, *m_case};
    Select(0, -1);
    w.Paint();
    CSceneReveal::Window noPaint = w.Ops();
    noPaint.updateNow = [] {};  // the paint of frame 2 has not arrived
    m_reveal.Tick(m_case, CRect(0, 0, 400, 100), noPaint);
    EXPECT_EQ(Now(), State(2, 1));  // Waiting
    m_reveal.Tick(m_case, CRect(0, 0, 400, 100), noPaint);
    EXPECT_EQ(Now(), State(2, 1));  // still waiting: the tick does nothing
    w.Paint();
    EXPECT_EQ(Now(), State(2, 2));
}

TEST_F(SceneReveal, StatesThatEndAtTheFirstPaint)
{
    struct Row {
        const char* what;
        int revealFrames;  // -1: no frames at all
        UINT background;
    } rows[] = {
        {"step without frames", -1, 0},
        {"step with only its picture", 0, 0},
        {"case with a background picture", 3, 144},
    };
    for (const Row& r : rows) {
        Renew();
        if (r.revealFrames >= 0)
            Fill(0, r.revealFrames);
        m_case->m_background.m_nBitmapId = r.background;
        FakeWindow w{m_reveal, *m_case};
        Select(0, -1);
        w.Paint();
        EXPECT_EQ(Now(), State(0, 1)) << r.what;
    }
}

TEST_F(SceneReveal, TheFirstPaintShowsThePreviousStepPicture)
{
    Fill(0, 2, 0);    // boxes at x 0 and 30
    Fill(1, 1, 200);  // box at x 200
    FakeWindow w{m_reveal, *m_case};
    w.image.fill(Qt::green);
    Select(1, 0);
    w.Paint();
    EXPECT_EQ(FromQRgb(w.image.pixel(0, 20)), RGB(0, 0, 0));    // step 0's picture, outline of its first box
    EXPECT_EQ(FromQRgb(w.image.pixel(200, 20)), RGB(0, 0, 0));  // step 1's first reveal frame
    // Revealing step 0 paints only its frame 1 over the background.
    w.image.fill(Qt::green);
    Select(0, 1);
    w.Paint();
    EXPECT_EQ(FromQRgb(w.image.pixel(0, 20)), RGB(0, 0, 0));
    EXPECT_EQ(FromQRgb(w.image.pixel(30, 20)), RGB(0, 255, 0));
}

TEST_F(SceneReveal, AFrameOffScreenDoesNotStall)
{
    CStep& step = m_case->m_steps[0];
    step.m_frames.resize(3);
    step.m_frames[0].Add(Box(0));
    step.m_frames[1].Add(Box(0));
    step.m_frames[2].Add(new CDrawRectangle(CRect(900, 10, 920, 30), "", 0));  // outside the client
    FakeWindow w{m_reveal, *m_case};
    CSceneReveal::Window noPaint = w.Ops();
    noPaint.updateNow = [] {};  // off screen, no paint comes
    Select(0, -1);
    w.Paint();
    m_reveal.Tick(m_case, CRect(0, 0, 400, 100), noPaint);
    EXPECT_EQ(Now(), State(2, 2));
    m_reveal.Tick(m_case, CRect(0, 0, 400, 100), noPaint);
    EXPECT_EQ(Now(), State(0, 1));
}

TEST_F(SceneReveal, BitmapsMoveOnePointPerTickAndJumpToTheEndBackwards)
{
    CStep& step = m_case->m_steps[0];
    step.m_frames.resize(1);
    auto* bitmap = new CDrawBitmap(CRect(0, 0, 0, 0), 177, SRCAND, 0);  // the 24 x 24 marker
    for (int x : {10, 20, 30})
        bitmap->MoveTo(CPlacement(CPoint(x, 5)));
    step.m_frames[0].Add(bitmap);
    step.m_frames[0].Add(Box(100));  // painted only when the motion is over
    m_case->m_background.m_nBitmapId = 144;  // whole steps, no reveal
    FakeWindow w{m_reveal, *m_case};
    Select(0, -1);

    std::vector<int> xs;
    w.Paint();
    xs.push_back(bitmap->GetRect().left);
    for (int tick = 0; tick < 4; ++tick) {
        const int before = w.fullRepaints;
        w.Tick();
        if (w.fullRepaints > before)
            xs.push_back(bitmap->GetRect().left);
    }
    EXPECT_EQ(xs, (std::vector<int>{10, 20, 30, 30}));  // the marker stays at the end of its path
    EXPECT_EQ(w.fullRepaints, 3);
    EXPECT_EQ(m_reveal.m_pMoving, nullptr);

    // Stepping back paints the end of the motion at once, and no motion follows.
    m_case->m_nCurrentStep = 0;
    m_case->m_nPreviousStep = 2;
    w.image.fill(Qt::white);
    w.Paint();
    auto yellowAt = [&](int x) { return FromQRgb(w.image.pixel(x + 12, 5 + 12)) == RGB(255, 255, 0); };
    EXPECT_TRUE(yellowAt(30));
    EXPECT_FALSE(yellowAt(10));
    EXPECT_EQ(m_reveal.m_pMoving, nullptr);
}
