// Every tick of every lesson against what its step says: the last tick of a step shows the step's whole
// picture, and a tick changes no pixel outside the places of the objects it paints (their looks before and
// after), so that nothing else on the canvas loses a pixel while a step plays.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegion>
#include <map>
#include <tuple>

#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "canvas/canvas_painter.h"
#include "canvas/lesson_playback.h"
#include "canvas/picture_size.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "object_extent.h"
#include "platform/picture_cache.h"
#include "storyboard/build_state.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kStepStride = 4;  // under the sanitizers every fourth step of a lesson, from a full repaint
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kStepStride = 4;
#else
constexpr int kStepStride = 1;
#endif
#else
constexpr int kStepStride = 1;
#endif

constexpr int kTickLimit = 5000;

// Small lessons that put dots, hides, pictures and motions over other objects.
const struct {
    const char* name;
    const char* text;
} kTinyLessons[] = {
    {"dot across a box and a label",
     "lesson \"t\"\n"
     "step \"a\"\n"
     "  var x box at C4 width 2 label \"x\" = 1\n"
     "  var m box at H4 width 3 label \"m\" = 5\n"
     "  rect r at I2 width 1 \"long label\"\n"
     "  var y box at N4 width 2 label \"y\" = 0\n"
     "step \"b\"\n"
     "  set y = 7 from x\n"
     "  dot from center(x) to offset(center(y), 0, -30)\n"},
    {"dot across a panel with variables on it",
     "lesson \"t\"\n"
     "step \"a\"\n"
     "  text p at B2 size 14x5 fill panel framed \"main\"\n"
     "  var x box at C4 width 3 label \"x\" = 3\n"
     "  var z box at H4 width 3 label \"z\" = 4\n"
     "  var y box at C9 width 3 label \"y\" = 9\n"
     "step \"b\"\n"
     "  set x = 9 from y\n"
     "  set z = 8 from x\n"
     "step \"c\"\n"
     "  set y = 3 from z\n"},
    {"hide over a panel and along a border",
     "lesson \"t\"\n"
     "step \"a\"\n"
     "  text p at B2 size 10x5 fill panel framed \"frame\"\n"
     "  rect r at D8 width 4 \"r\"\n"
     "  line l from C3 to K6\n"
     "  line b from D8 to H8\n"
     "step \"b\"\n"
     "  hide l\n"
     "  hide b\n"
     "  settext p \"frame again\"\n"
     "step \"c\"\n"
     "  repeat p\n"},
    {"pictures beside other objects",
     "lesson \"t\"\n"
     "step \"a\"\n"
     "  bitmap q at M2 picture 177\n"
     "  rect r at C2 width 2 \"r\"\n"
     "  bitmap p at H2 picture 177\n"
     "step \"b\"\n"
     "  rect s at C5 width 2 \"s\"\n"
     "  hide p\n"
     "  bitmap w at H6 picture 177\n"
     "  hide w\n"},
    {"a motion in a step that draws other things",
     "lesson \"t\"\n"
     "step \"a\"\n"
     "  rect a at B2 width 2 \"a\"\n"
     "  bitmap m at C10 picture 177\n"
     "step \"b\"\n"
     "  rect q at C4 width 2 \"q\"\n"
     "  move m to K10 hops 4\n"
     "  rect w at F6 width 2 \"w\"\n"
     "step \"c\"\n"
     "  move m to K14 hops 3\n"
     "  settext w \"w2\"\n"},
};

// The pixels along a line and those next to them: a line hidden takes away its own pixels, which may
// happen to match the picture's.
QRegion LinePixels(const CDrawLine& line)
{
    const CPoint a = line.m_from.GetPoint(), b = line.m_to.GetPoint();
    const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    QRegion pixels;
    for (int k = 0; k <= n; ++k) {
        const int x = a.x + (n ? (b.x - a.x) * k / n : 0), y = a.y + (n ? (b.y - a.y) * k / n : 0);
        pixels += QRect(x - 1, y - 1, 3, 3);
    }
    return pixels;
}

using RectKey = std::tuple<int, int, int, int>;
RectKey Key(const CDrawObject* o)
{
    CRect r = o->GetRect();
    r.NormalizeRect();
    return {r.left, r.top, r.right, r.bottom};
}

// Whether the object paints something of its own, rather than wiping: markers, erasers and lines in the
// canvas colour only take away what lies over the picture.
bool Paints(const CDrawObject* o)
{
    if (o->GetKind() == KIND_OBJECT)
        return false;
    return !(o->GetKind() == KIND_LINE && (o->m_nVisible != 1 || o->m_crColor == GetCaseBackgroundColor()));
}

// The first few pixels of `shown` that differ from `before` outside `allowed`, or that the step picture
// `finished` already had and that no object of the tick painting its own covers (`painting`): wiping them
// leaves a hole in something finished.
std::vector<QPoint> StrayPixels(const QImage& before, const QImage& shown, const QImage& finished,
                                const QRegion& allowed, const QRegion& painting)
{
    std::vector<QPoint> stray;
    for (int y = 0; y < shown.height() && stray.size() < 3; ++y) {
        const QRgb* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const QRgb* n = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const QRgb* f = reinterpret_cast<const QRgb*>(finished.constScanLine(y));
        if (std::equal(n, n + shown.width(), b))
            continue;
        for (int x = 0; x < shown.width() && stray.size() < 3; ++x) {
            if (b[x] == n[x])
                continue;
            const QPoint p(x, y);
            if (!allowed.contains(p) || (b[x] == f[x] && !painting.contains(p)))
                stray.push_back(p);
        }
    }
    return stray;
}

QPoint FirstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return {x, y};
    return {-1, -1};
}

// Plays every step of the case forward and checks each tick; returns the number of ticks looked at.
int CheckCase(CUseCase& c, const std::string& what)
{
    SCOPED_TRACE(what);
    CBuildStateKeeper keeper;
    g_pBuildCase = &c;
    CCanvasPainter painter;
    CPictureCache picture(ExportPictureSize(c, QSize()));
    const CDC measure(nullptr);  // the default font, which labels are written in
    auto paintAll = [&] {
        painter.m_reveal.SetIdle();
        picture.InvalidateAll();
        picture.Update([&](CDC* dc) { painter.OnDraw(dc, &c); });
    };
    int ticks = 0;
    c.m_nCurrentStep = -1;
    for (int s = 0; s < int(c.m_steps.size()); ++s) {
        if (s % kStepStride != 0)
            continue;
        SCOPED_TRACE(testing::Message() << "step " << s);
        const CStep& step = c.m_steps[size_t(s)];
        // Every place an object of the step or the picture before it has had, by rectangle: a frame's
        // object paints over its own earlier looks there.
        std::map<RectKey, QRegion> looks;
        auto remember = [&](const CFrame& frame) {
            for (int i = 0; i < frame.GetSize(); ++i)
                looks[Key(frame.GetAt(i))] += Extent(frame.GetAt(i), measure);
        };
        if (s > 0 && !c.m_steps[size_t(s - 1)].m_frames.empty())
            remember(c.m_steps[size_t(s - 1)].m_frames.front());
        for (const CFrame& frame : step.m_frames)
            remember(frame);

        // The step picture, painted whole, and the canvas put back to the step before.
        c.m_nCurrentStep = s;
        paintAll();
        const QImage finished = picture.Image();
        c.m_nCurrentStep = s - 1;
        paintAll();
        QImage last;
        unsigned lastFrame = 0;
        bool stray = false;
        c.m_nPreviousStep = s - 1;
        c.m_nCurrentStep = s;
        PlayStep(painter, picture, c, kTickLimit, [&](int tick) {
            const QImage& now = picture.Image();
            const unsigned frame = painter.m_reveal.m_nFrame;
            if (tick > 0 && !stray) {
                QRegion allowed, painting;
                if (frame != lastFrame && frame < step.m_frames.size()) {
                    const CFrame& painted = step.m_frames[frame];
                    for (int i = 0; i < painted.GetSize(); ++i) {
                        const CDrawObject* o = painted.GetAt(i);
                        allowed += Extent(o, measure) + looks[Key(o)];
                        if (Paints(o))
                            painting += Extent(o, measure);
                        else if (o->GetKind() == KIND_LINE && o->m_nVisible != 1)
                            painting += LinePixels(*static_cast<const CDrawLine*>(o));
                        else if (o->GetKind() == KIND_OBJECT && o->m_nErase != 1) {
                            // A marker takes away the dot inside it, whose pixels may happen to match the
                            // picture's; the corners of its square are not the dot's.
                            CRect dot = o->GetRect();
                            dot.InflateRect(1, 1);
                            painting += QRegion(QRect(dot.left, dot.top, dot.Width(), dot.Height()), QRegion::Ellipse);
                        }
                    }
                }
                // A picture on its way covers the points of its path.
                for (int i = 0; !step.m_frames.empty() && i < step.m_frames[0].GetSize(); ++i) {
                    const CDrawObject* o = step.m_frames[0].GetAt(i);
                    if (o->GetKind() != KIND_BITMAP)
                        continue;
                    const QSize size(o->GetRect().Width() + 1, o->GetRect().Height() + 1);
                    for (const CPoint& p : static_cast<const CDrawBitmap*>(o)->m_path) {
                        allowed += QRect(QPoint(p.x, p.y), size);
                        painting += QRect(QPoint(p.x, p.y), size);
                    }
                }
                for (const QPoint& p : StrayPixels(last, now, finished, allowed, painting)) {
                    ADD_FAILURE() << "tick " << tick << " (frame " << frame << ") changes pixel " << p.x() << ","
                                  << p.y() << " that none of its objects paints";
                    stray = true;
                }
            }
            last = now.copy();
            lastFrame = frame;
            ++ticks;
            return true;
        });
        const QPoint differs = FirstDifference(last, finished);
        EXPECT_TRUE(differs.x() < 0) << "the last tick is not the step picture at " << differs.x() << ","
                                     << differs.y();
    }
    return ticks;
}

struct RevealTicks : ::testing::Test {
    static void BuildAll(std::vector<std::unique_ptr<CUseCase>>& cases)
    {
        for (auto& c : cases)
            c->BuildScenes();
    }
};

} // namespace

TEST_F(RevealTicks, BuiltInLessons)
{
    auto cases = ParseCourseCases();
    BuildAll(cases);
    int ticks = 0;
    for (auto& c : cases)
        ticks += CheckCase(*c, c->m_strName.str());
    EXPECT_GT(ticks, 0);
    RecordProperty("ticks", ticks);
}

TEST_F(RevealTicks, ShippedLessonFiles)
{
    int files = 0, ticks = 0;
    for (const char* folder : {KEMO_LESSONS_DIR, KEMO_LESSONS_DIR "/course"}) {
        const QDir dir{QString::fromUtf8(folder)};
        for (const QString& name : dir.entryList({QStringLiteral("*.lesson")}, QDir::Files, QDir::Name)) {
            auto script = std::make_shared<CLessonScript>(ParseLessonFile(dir.filePath(name)));
            ASSERT_FALSE(script->HasErrors()) << name.toStdString();
            auto cases = MakeLessonCases(script);
            BuildAll(cases);
            for (auto& c : cases)
                ticks += CheckCase(*c, name.toStdString() + ": " + c->m_strName.str());
            ++files;
        }
    }
    EXPECT_GT(files, 30);
    RecordProperty("ticks", ticks);
}

TEST_F(RevealTicks, TinyLessons)
{
    for (const auto& tiny : kTinyLessons) {
        auto script = std::make_shared<CLessonScript>(
            ParseLessonText(tiny.text, QStringLiteral("tiny.lesson"), QStringLiteral(KEMO_LESSONS_DIR)));
        ASSERT_FALSE(script->HasErrors()) << tiny.name;
        auto cases = MakeLessonCases(script);
        BuildAll(cases);
        CheckCase(*cases.front(), tiny.name);
    }
}
