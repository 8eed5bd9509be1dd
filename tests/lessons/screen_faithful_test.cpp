// What the screen shows while every lesson plays forward: a reveal tick keeps what it does not change,
// a finished motion stays where it ended, and a repaint of an idle canvas starts nothing.
#include <gtest/gtest.h>

#include <QRegion>
#include <functional>

#include "canvas/canvas_painter.h"
#include "canvas/lesson_playback.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "object_extent.h"
#include "platform/picture_cache.h"

namespace {

constexpr int kTickLimit = 2000;
const QSize kCanvas(800, 466);

// One lesson on a canvas, played forward step by step as the canvas plays it.
struct Screen {
    explicit Screen(CUseCase& c) : useCase(c) {}
    CUseCase& useCase;
    CCanvasPainter painter;
    CPictureCache picture{kCanvas};

    // Plays the step coming from the step before; shown(tick) sees each tick's picture.
    void Play(int step, const std::function<void(int)>& shown = [](int) {})
    {
        useCase.m_nPreviousStep = step - 1;
        useCase.m_nCurrentStep = step;
        PlayStep(painter, picture, useCase, kTickLimit, [&](int tick) {
            shown(tick);
            return true;
        });
    }
    // A full repaint as an expose or a resize makes it, with the canvas idle.
    void RepaintIdle()
    {
        painter.m_reveal.SetIdle();
        picture.InvalidateAll();
        picture.Update([&](CDC* dc) { painter.OnDraw(dc, &useCase); });
    }
    void Tick()
    {
        const CSceneReveal::Window window{[&](const CRect& r) { picture.Invalidate(r); },
                                          [&] { picture.InvalidateAll(); }, [&] { RepaintNow(); }};
        painter.m_reveal.Tick(&useCase, picture.ClientRect(), window);
    }

private:
    void RepaintNow() { picture.Update([&](CDC* dc) { painter.OnDraw(dc, &useCase); }); }
};

// Whether the object is one the picture before the step already shows, in the same place and look (a
// frame repaints such objects around what it adds); a marker paints nothing of its own.
bool InPicture(const CDrawObject* object, const CFrame* picture)
{
    if (object->GetKind() == KIND_OBJECT && object->m_nErase != 1)
        return true;
    for (int i = 0; picture && i < picture->GetSize(); ++i) {
        if (object->LooksLike(*picture->GetAt(i)))
            return true;
    }
    return false;
}

struct Lessons : ::testing::Test {
    std::vector<std::unique_ptr<CUseCase>> cases = ParseCourseCases();
    void SetUp() override
    {
        for (auto& c : cases)
            c->BuildScenes();
    }
    CUseCase& Named(const char* name)
    {
        for (auto& c : cases)
            if (c->m_strName == name)
                return *c;
        throw std::runtime_error(name);
    }
};

} // namespace

// A pixel that is the same before a step and in the finished step, and that no object added, changed or
// moved by the frames revealed so far covers, keeps its colour in every tick.
TEST_F(Lessons, RevealTicksLeaveNoHoles)
{
    for (auto& cp : cases) {
        CUseCase& c = *cp;
        SCOPED_TRACE(c.m_strName.str());
        Screen screen(c);
        CDC measure(nullptr);  // the default font, which labels are written in
        c.m_nCurrentStep = -1;
        screen.RepaintIdle();
        for (int s = 0; s < int(c.m_steps.size()); ++s) {
            const QImage before = screen.picture.Image();
            std::vector<QImage> ticks;
            screen.Play(s, [&](int) { ticks.push_back(screen.picture.Image()); });
            screen.RepaintIdle();
            const QImage finished = screen.picture.Image();
            const CStep& step = c.m_steps[size_t(s)];
            const CFrame* previous = s > 0 && !c.m_steps[size_t(s - 1)].m_frames.empty()
                                         ? &c.m_steps[size_t(s - 1)].m_frames.front()
                                         : nullptr;
            // A whole step (a case with a background picture) moves only its markers, along their paths.
            QRegion touched;
            for (int i = 0; !step.m_frames.empty() && i < step.m_frames[0].GetSize(); ++i) {
                const CDrawObject* o = step.m_frames[0].GetAt(i);
                if (o->GetKind() != KIND_BITMAP)
                    continue;
                const QSize size(o->GetRect().Width(), o->GetRect().Height());
                for (const CPoint& p : static_cast<const CDrawBitmap*>(o)->m_path)
                    touched += QRect(QPoint(p.x, p.y), size);
            }
            int holes = 0;
            for (size_t t = 0; t < ticks.size(); ++t) {
                // Tick t shows frame t + 1 (a reveal that has run out shows nothing new).
                if (t + 1 < step.m_frames.size()) {
                    const CFrame& frame = step.m_frames[t + 1];
                    for (int i = 0; i < frame.GetSize(); ++i) {
                        if (!InPicture(frame.GetAt(i), previous))
                            touched += Extent(frame.GetAt(i), measure);
                    }
                }
                const QImage& shown = ticks[t];
                for (int y = 0; y < kCanvas.height(); ++y) {
                    const QRgb* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
                    const QRgb* f = reinterpret_cast<const QRgb*>(finished.constScanLine(y));
                    const QRgb* n = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                    for (int x = 0; x < kCanvas.width(); ++x) {
                        if (b[x] == f[x] && n[x] != b[x] && !touched.contains(QPoint(x, y)) && holes++ < 3) {
                            ADD_FAILURE() << "step " << s << " tick " << t << " pixel " << x << "," << y;
                        }
                    }
                }
            }
            EXPECT_EQ(holes, 0) << "step " << s;
        }
    }
}

// Once a step has played, a repaint of the idle canvas (an expose, a resize) starts no motion: the ticks
// that follow change nothing.
TEST_F(Lessons, FinishedStepsStayFinished)
{
    for (auto& cp : cases) {
        SCOPED_TRACE(cp->m_strName.str());
        Screen screen(*cp);
        for (int s = 0; s < int(cp->m_steps.size()); ++s) {
            screen.Play(s);
            screen.RepaintIdle();
            const QImage repainted = screen.picture.Image();
            for (int tick = 0; tick < 5; ++tick)
                screen.Tick();
            EXPECT_EQ(screen.painter.m_reveal.m_pMoving, nullptr) << "step " << s;
            EXPECT_TRUE(screen.picture.Image() == repainted) << "step " << s;
        }
    }
}

// In the two lessons with markers, each marker ends its step at the last point of its path.
TEST_F(Lessons, MarkersEndWhereTheirPathsEnd)
{
    for (const char* name : {"square( )", "Static Members"}) {
        CUseCase& c = Named(name);
        SCOPED_TRACE(name);
        Screen screen(c);
        int markers = 0;
        for (int s = 0; s < int(c.m_steps.size()); ++s) {
            screen.Play(s);
            screen.RepaintIdle();
            if (c.m_steps[size_t(s)].m_frames.empty())
                continue;
            const CFrame& shown = c.m_steps[size_t(s)].m_frames.front();
            for (int i = 0; i < shown.GetSize(); ++i) {
                if (shown.GetAt(i)->GetKind() != KIND_BITMAP)
                    continue;
                const auto* marker = static_cast<const CDrawBitmap*>(shown.GetAt(i));
                if (marker->m_path.empty())
                    continue;
                ++markers;
                EXPECT_EQ(marker->GetRect().TopLeft(), marker->m_path.back()) << "step " << s;
            }
        }
        EXPECT_EQ(markers, 2);
    }
}
