// The function call, stack frame and static member lessons: step pictures, markers' paths, stack rows, reveals.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/canvas_painter.h"
#include "frame_queries.h"
#include "lesson_fixture.h"
#include "lessons/lesson_builders_functions.h"
#include "platform/dc.h"
#include "platform/picture_cache.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The object of that kind with exactly that rectangle, or null.
const CDrawObject* Find(const CFrame& f, int kind, const CRect& rect)
{
    for (int i = 0; i < f.GetSize(); ++i)
        if (f[i]->GetKind() == kind && f[i]->GetRect() == rect)
            return f[i];
    return nullptr;
}

std::vector<const CDrawBitmap*> Markers(const CFrame& f)
{
    std::vector<const CDrawBitmap*> markers;
    for (int i = 0; i < f.GetSize(); ++i)
        if (f[i]->GetKind() == KIND_BITMAP)
            markers.push_back(static_cast<const CDrawBitmap*>(f[i]));
    return markers;
}

int CountVisible(const CFrame& f, int kind)
{
    int n = 0;
    for (int i = 0; i < f.GetSize(); ++i)
        n += f[i]->GetKind() == kind && f[i]->GetVisible() == 1;
    return n;
}

double DistanceToSegment(CPoint p, CPoint a, CPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether the path starts at the route's first corner, ends at its last, passes every corner and runs along
// the route's legs in order, each point within tolerance of its leg.
::testing::AssertionResult FollowsRoute(const std::vector<CPoint>& path, const std::vector<CPoint>& route,
                                        double tolerance)
{
    if (path.empty() || path.front() != route.front() || path.back() != route.back())
        return ::testing::AssertionFailure() << "the path does not start and end where the route does";
    size_t leg = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        while (leg + 1 < route.size() &&
               DistanceToSegment(path[i], route[leg], route[leg + 1]) > tolerance)
            ++leg;
        if (leg + 1 == route.size())
            return ::testing::AssertionFailure()
                   << "point " << i << " (" << path[i].x << ", " << path[i].y << ") is off the route";
    }
    for (const CPoint& corner : route)
        if (std::find(path.begin(), path.end(), corner) == path.end())
            return ::testing::AssertionFailure() << "corner (" << corner.x << ", " << corner.y << ") is missed";
    return ::testing::AssertionSuccess();
}

// What the canvas shows after the reveal of one step (coming forward from the step before) has run to its
// last tick, and what a full repaint of the step shows afterwards.
struct StepScreens {
    QImage lastTick;
    QImage picture;
};

class CLessonScreen {
public:
    explicit CLessonScreen(CUseCase& c) : m_case(c), m_screen(QSize(800, 466)) {}

    StepScreens Play(int step)
    {
        auto paint = [&](CDC* dc) { m_painter.OnDraw(dc, &m_case); };
        const CSceneReveal::Window window{[&](const CRect& r) { m_screen.Invalidate(r); },
                                          [&] { m_screen.InvalidateAll(); }, [&] { m_screen.Update(paint); }};
        m_case.m_nPreviousStep = step - 1;
        m_case.m_nCurrentStep = step;
        m_painter.m_reveal.Start();
        m_screen.InvalidateAll();
        m_screen.Update(paint);
        for (int tick = 0; (m_painter.m_reveal.IsRevealing() || m_painter.m_reveal.m_pMoving) && tick < 5000; ++tick)
            m_painter.m_reveal.Tick(&m_case, m_screen.ClientRect(), window);
        StepScreens screens;
        screens.lastTick = m_screen.Image();
        m_painter.m_reveal.SetIdle();
        m_screen.InvalidateAll();
        m_screen.Update(paint);
        screens.picture = m_screen.Image();
        return screens;
    }

private:
    CUseCase& m_case;
    CCanvasPainter m_painter;
    CPictureCache m_screen;
};

QRegion Differences(const QImage& a, const QImage& b)
{
    QRegion diff;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                diff += QRect(x, y, 1, 1);
    return diff;
}

} // namespace

// ---- "square( )" ----

TEST(FunctionCallLesson, WhatEachStepShows)
{
    CBuiltLesson lesson("square( )", &BuildFunctionCallLesson);
    ASSERT_TRUE(lesson.Found());
    const CDrawBitmap& diagram = lesson.Case().m_background;
    EXPECT_EQ(diagram.m_nBitmapId, 180u);
    EXPECT_EQ(diagram.GetRect().TopLeft(), CPoint(24, 48));
    EXPECT_EQ(diagram.m_crColor, kGreen);
    EXPECT_EQ(diagram.m_dwRop, SRCCOPY);

    const CRect valueBox(72, 120, 168, 144), xBox(216, 192, 312, 216), resultBox(72, 264, 168, 288);
    const struct {
        std::vector<CString> rectangles, ellipses;
        int markers;
    } steps[] = {
        {{}, {}, 0},
        {{}, {}, 0},
        {{"value == 5"}, {}, 0},
        {{"value == 5"}, {"  x == 5"}, 1},
        {{"value == 5", "  result == 25"}, {}, 1},
        {{}, {}, 0},
    };
    // Only the call diagram before main's first variable.
    EXPECT_EQ(lesson.Step(0).GetFrameCount(), 0);
    EXPECT_EQ(lesson.Step(1).GetFrameCount(), 0);
    for (int s = 2; s < 6; ++s) {
        SCOPED_TRACE(s);
        const CFrame& pic = lesson.Picture(s);
        EXPECT_EQ(VisibleTexts(pic, KIND_RECTANGLE), steps[s].rectangles);
        EXPECT_EQ(VisibleTexts(pic, KIND_CIRCLE), steps[s].ellipses);
        int markers = 0;
        for (const CDrawBitmap* m : Markers(pic)) {
            EXPECT_EQ(m->m_nBitmapId, 177u);
            EXPECT_EQ(m->m_dwRop, SRCAND);
            markers += m->GetVisible() == 1;
        }
        EXPECT_EQ(markers, steps[s].markers);
        // The boxes keep their places and colour once made.
        for (const CRect& box : {valueBox, xBox, resultBox})
            for (int i = 0; i < pic.GetSize(); ++i)
                if (pic[i]->GetRect() == box) {
                    EXPECT_EQ(pic[i]->m_crColor, kBlue);
                }
    }
    ASSERT_NE(Find(lesson.Picture(2), KIND_RECTANGLE, valueBox), nullptr);
    ASSERT_NE(Find(lesson.Picture(3), KIND_CIRCLE, xBox), nullptr);
    ASSERT_NE(Find(lesson.Picture(4), KIND_RECTANGLE, resultBox), nullptr);
    // x exists in step 3 only, result in step 4 only: in step 5 they are hidden or gone.
    EXPECT_EQ(Find(lesson.Picture(4), KIND_CIRCLE, xBox)->GetVisible(), 0);
    EXPECT_EQ(Find(lesson.Picture(5), KIND_RECTANGLE, resultBox)->GetVisible(), 0);
}

TEST(FunctionCallLesson, CopiesTheArgumentWithoutADotAndResultReadsZeroThen25)
{
    CBuiltLesson lesson("square( )", &BuildFunctionCallLesson);
    // x is a copy of value, not an assignment: no dot anywhere in step 3 (dots are 16 x 16 circles).
    for (const CFrame& f : lesson.Step(3).m_frames)
        for (int i = 0; i < f.GetSize(); ++i)
            EXPECT_FALSE(f[i]->GetKind() == KIND_CIRCLE && f[i]->GetRect().Width() == 16);

    // result appears with 0, greys, and ends with 25 in its own colour; the source is none, so no dot.
    std::vector<std::pair<std::string, COLORREF>> seen;
    const CStep& step = lesson.Step(4);
    for (size_t f = 1; f < step.m_frames.size(); ++f)
        for (int i = 0; i < step.m_frames[f].GetSize(); ++i) {
            const CDrawObject* o = step.m_frames[f][i];
            EXPECT_FALSE(o->GetKind() == KIND_CIRCLE && o->GetRect().Width() == 16);
            if (o->GetKind() == KIND_RECTANGLE && o->GetRect() == CRect(72, 264, 168, 288))
                seen.emplace_back(o->m_strText.str(), o->m_crColor);
        }
    const std::vector<std::pair<std::string, COLORREF>> expected = {
        {"  result == 0", kBlue}, {"  result == 0", RGB(200, 200, 200)}, {"  result == 0", kBlue},
        {"  result == 25", kBlue}};
    EXPECT_EQ(seen, expected);
}

// ---- markers ----

TEST(LessonMarkers, PathsRunAlongTheirRoutes)
{
    const struct {
        const char* lesson;
        void (*builder)();
        int step;
        int marker;  // among the step picture's bitmaps
        std::vector<CPoint> route;
        size_t points;  // 0: one hop per cell diagonal at most
        double tolerance;
    } cases[] = {
        // From value down main's bar, along the call arrow, down square's bar into x.
        {"square( )", &BuildFunctionCallLesson, 3, 0,
         {{108, 120}, {48, 120}, {48, 168}, {192, 168}, {192, 192}, {276, 192}}, 0, 0},
        // From square's bar down to the return arrow, along it, down main's second bar into result.
        {"square( )", &BuildFunctionCallLesson, 4, 1, {{192, 192}, {192, 240}, {48, 240}, {48, 264}, {144, 264}}, 0, 0},
        // Parameter x to the static x origin in 10 hops, then parameter y to the static y origin in 10.
        {"Static Members", &BuildStaticMembersLesson, 3, 0,
         {{240, 144}, {360, 72}, {240, 168}, {360, 96}}, 22, 1.0},
        // The static x origin to pt1.m_x in 13 hops.
        {"Static Members", &BuildStaticMembersLesson, 6, 2, {{360, 72}, {96, 192}}, 14, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lesson << " step " << c.step);
        CBuiltLesson lesson(c.lesson, c.builder);
        const std::vector<const CDrawBitmap*> markers = Markers(lesson.Picture(c.step));
        ASSERT_GT(markers.size(), size_t(c.marker));
        const std::vector<CPoint>& path = markers[size_t(c.marker)]->m_path;
        EXPECT_TRUE(FollowsRoute(path, c.route, c.tolerance));
        if (c.points) {
            EXPECT_EQ(path.size(), c.points);
        } else {
            for (size_t i = 1; i < path.size(); ++i)
                EXPECT_LE(std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y), std::sqrt(2.0) * 24);
        }
    }
    // The second marker of set_origin rests on the static x origin; markers of earlier steps lose their paths.
    CBuiltLesson statics("Static Members", &BuildStaticMembersLesson);
    const auto resting = Markers(statics.Picture(3));
    ASSERT_EQ(resting.size(), 2u);
    EXPECT_TRUE(resting[1]->m_path.empty());
    EXPECT_EQ(resting[1]->GetRect().TopLeft(), CPoint(360, 72));
    for (const CDrawBitmap* m : Markers(statics.Picture(4))) {
        EXPECT_EQ(m->GetVisible(), 0);
        EXPECT_TRUE(m->m_path.empty());
    }
}

// The markers' centres, 12 pixels inside their top-left corners, travel on the call diagram's bars and
// arrows wherever the route follows the diagram.
TEST(LessonMarkers, SquareMarkersTravelOnTheDiagram)
{
    QImage diagram(QStringLiteral(":/bitmaps/180.png"));
    ASSERT_FALSE(diagram.isNull());
    ASSERT_EQ(diagram.size(), QSize(234, 255));
    const QPoint placedAt(24, 48);
    const struct {
        const char* along;
        CPoint from, to;  // marker corners on the canvas
    } legs[] = {
        {"main's first bar", {48, 120}, {48, 168}},
        {"the call arrow", {48, 168}, {192, 168}},
        {"square's bar, to the call", {192, 168}, {192, 192}},
        {"square's bar, to the return", {192, 192}, {192, 240}},
        {"the dashed return arrow", {192, 240}, {48, 240}},
        {"main's second bar", {48, 240}, {48, 264}},
    };
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.along);
        const QPoint a = QPoint(leg.from.x + 12, leg.from.y + 12) - placedAt;
        const QPoint b = QPoint(leg.to.x + 12, leg.to.y + 12) - placedAt;
        const int n = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        int drawn = 0;
        for (int i = 0; i <= n; ++i) {
            const QPoint p = a + (b - a) * i / n;
            drawn += FromQRgb(diagram.pixel(p)) != kGreen;
        }
        // Bars and the solid arrow are drawn all along; the dashed arrow at least at 6 pixels out of 10.
        EXPECT_GE(drawn * 10, (n + 1) * 6);
    }
}

// ---- "Stack Frames" ----

namespace {

struct StackRow {
    int n;  // the stack row's top cell row
    const char* address;
    int shown, hidden;                                  // steps
    std::vector<std::pair<int, const char*>> texts;     // from step, text
    COLORREF color;
};

const StackRow kStackRows[] = {
    {12, "0012FEE0", 1, 10, {{1, "ret addr == 411D40"}}, kBlue},
    {11, "0012FED4", 2, 10, {{2, "x == ???"}, {3, "x == 5"}}, kBlue},
    {10, "0012FEC8", 2, 10, {{2, "p == ???"}, {9, "p == 25"}}, kBlue},
    {9, "...", 2, 10, {{2, "..."}}, kBlue},
    {8, "0012FDF8", 2, 10, {{2, "-- main frame --"}}, kRed},
    {7, "0012FDF4", 4, 9, {{4, "5"}, {7, "x_ == 5"}}, kBlue},
    {6, "0012FDF0", 6, 9, {{6, "ret addr == 411A4E"}}, kBlue},
    {5, "...", 7, 9, {{7, "..."}}, kBlue},
    {4, "0012FD20", 7, 9, {{7, "-- square frame --"}}, kRed},
};

const CRect kNarrationBox(48, 360, 528, 480);

} // namespace

TEST(StackFramesLesson, StackRowsShownAndReleasedByStep)
{
    CBuiltLesson lesson("Stack Frames", &BuildStackFramesLesson);
    ASSERT_TRUE(lesson.Found());
    ASSERT_EQ(lesson.Case().m_steps.size(), 11u);
    for (int s = 0; s < 11; ++s) {
        const CFrame& pic = lesson.Picture(s);
        for (const StackRow& row : kStackRows) {
            SCOPED_TRACE(testing::Message() << "step " << s << ", row " << row.n);
            const CDrawObject* cell = Find(pic, KIND_RECTANGLE, CRect(384, 24 * row.n, 528, 24 * row.n + 24));
            const CDrawObject* address = Find(pic, KIND_TEXT, CRect(312, 24 * row.n, 384, 24 * row.n + 24));
            if (s < row.shown) {
                EXPECT_EQ(cell, nullptr);
                EXPECT_EQ(address, nullptr);
                continue;
            }
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(address, nullptr);
            // The address cell stays when the stack cell goes.
            EXPECT_EQ(address->GetVisible(), 1);
            EXPECT_EQ(address->m_strText, row.address);
            EXPECT_EQ(static_cast<const CDrawText*>(address)->m_crFill, kYellow);
            EXPECT_EQ(cell->GetVisible(), s < row.hidden ? 1 : 0);
            if (s >= row.hidden)
                continue;
            const char* text = nullptr;
            for (const auto& [from, t] : row.texts)
                if (s >= from)
                    text = t;
            EXPECT_EQ(cell->m_strText, text);
            EXPECT_EQ(cell->m_crColor, row.color);
        }
    }
}

TEST(StackFramesLesson, EdgeStepsAndWhatRemains)
{
    CBuiltLesson lesson("Stack Frames", &BuildStackFramesLesson);

    // main's closing brace changes nothing: step 5 is step 4's picture, with nothing to reveal.
    const CFrame& four = lesson.Picture(4);
    const CFrame& five = lesson.Picture(5);
    EXPECT_EQ(lesson.Step(5).GetFrameCount(), 1);
    ASSERT_EQ(five.GetSize(), four.GetSize());
    for (int i = 0; i < four.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(five[i]->GetKind(), four[i]->GetKind());
        EXPECT_EQ(five[i]->GetRect(), four[i]->GetRect());
        EXPECT_EQ(five[i]->m_strText, four[i]->m_strText);
        EXPECT_EQ(five[i]->m_crColor, four[i]->m_crColor);
        EXPECT_EQ(five[i]->GetVisible(), four[i]->GetVisible());
    }

    // The initializer: a 3-cell ellipse in step 3; in step 4 hidden, and a shape of no width at its spot
    // that carries "5" during the copy and is hidden again.
    const CRect initializer(600, 192, 672, 216), carrier(600, 192, 600, 216);
    ASSERT_NE(Find(lesson.Picture(3), KIND_CIRCLE, initializer), nullptr);
    EXPECT_EQ(Find(lesson.Picture(3), KIND_CIRCLE, initializer)->m_strText, "5");
    EXPECT_EQ(Find(lesson.Picture(3), KIND_CIRCLE, carrier), nullptr);
    EXPECT_EQ(Find(four, KIND_CIRCLE, initializer)->GetVisible(), 0);
    ASSERT_NE(Find(four, KIND_CIRCLE, carrier), nullptr);
    EXPECT_EQ(Find(four, KIND_CIRCLE, carrier)->GetVisible(), 0);
    EXPECT_EQ(Find(four, KIND_CIRCLE, carrier)->m_strText, "5");

    // In step 8's reveal EAX shows the parameter's text, then 25; the picture holds 25.
    const CRect eax(600, 144, 744, 168);
    std::vector<CString> texts;
    const CStep& eight = lesson.Step(8);
    for (size_t f = 1; f < eight.m_frames.size(); ++f)
        for (int i = 0; i < eight.m_frames[f].GetSize(); ++i) {
            const CDrawObject* o = eight.m_frames[f][i];
            if (o->GetKind() == KIND_RECTANGLE && o->GetRect() == eax &&
                (texts.empty() || texts.back() != o->m_strText))
                texts.push_back(o->m_strText);
        }
    EXPECT_EQ(texts, (std::vector<CString>{"EAX == ???", "EAX == x_ == 5", "EAX == 25"}));
    EXPECT_EQ(Find(lesson.Picture(8), KIND_RECTANGLE, eax)->m_strText, "EAX == 25");

    // After main's epilog: the outline, the texts (titles, code, addresses, narration), no box, no EAX,
    // no register title.
    const CFrame& last = lesson.Picture(10);
    EXPECT_EQ(CountVisible(last, KIND_LINE), 15);
    EXPECT_EQ(CountVisible(last, KIND_RECTANGLE), 0);
    EXPECT_EQ(CountVisible(last, KIND_CIRCLE), 0);
    EXPECT_EQ(VisibleTexts(last, KIND_TEXT).size(), 1u + 2 * (1 + 1 + 4) + 9 + 1);
    for (const CString& t : VisibleTexts(last, KIND_TEXT))
        EXPECT_TRUE(t != "CPU Register:" && t != "Initializer:") << t.str();
}

TEST(StackFramesLesson, NarrationHeadingsAndFit)
{
    CBuiltLesson lesson("Stack Frames", &BuildStackFramesLesson);
    const char* headings[] = {"Function declaration:", "Return address:", "Stack frame:", "Direct access to stack:",
                              "Function parameters:", "Function parameters:", "Return address:", "Prolog:",
                              "Return value:", "Epilog:", "Epilog:"};
    QImage scratch(10, 10, QImage::Format_RGB32);
    CDC dc(&scratch);
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(s);
        const auto* box = static_cast<const CDrawText*>(Find(lesson.Picture(s), KIND_TEXT, kNarrationBox));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetVisible(), 1);
        EXPECT_EQ(box->m_bFramed, 0);
        EXPECT_EQ(box->m_bUseDcFont, 0);
        EXPECT_EQ(box->m_nMargin, 0);
        EXPECT_EQ(box->m_crFill, kGreen);
        const std::string& text = box->m_strText.str();
        EXPECT_EQ(text.substr(0, text.find('\n')), headings[s]);
        // The whole text fits the box in the box's own font.
        CRect r = box->GetRect();
        CFont* old = dc.SelectObject(const_cast<CFont*>(&box->m_font));
        dc.DrawText(box->m_strText, &r, DT_WORDBREAK | DT_CALCRECT);
        dc.SelectObject(old);
        EXPECT_LE(r.bottom, kNarrationBox.bottom);
        EXPECT_LE(r.right, kNarrationBox.right);
    }
    EXPECT_EQ(Find(lesson.Picture(4), KIND_TEXT, kNarrationBox)->m_strText,
              "Function parameters:\nThe caller pushes parameter(s) on the stack before the call.");
    EXPECT_EQ(Find(lesson.Picture(8), KIND_TEXT, kNarrationBox)->m_strText,
              "Return value:\nThe integer result is returned to the caller in EAX register.");
}

// ---- "Static Members" ----

TEST(StaticMembersLesson, WhatEachStepShows)
{
    CBuiltLesson lesson("Static Members", &BuildStaticMembersLesson);
    ASSERT_TRUE(lesson.Found());
    const CDrawBitmap& diagram = lesson.Case().m_background;
    EXPECT_EQ(diagram.m_nBitmapId, 179u);
    EXPECT_EQ(diagram.GetRect().TopLeft(), CPoint(24, 48));
    EXPECT_EQ(diagram.m_crColor, kGreen);

    const CString xo = "Point::m_x_origin == ", yo = "Point::m_y_origin == ";
    const struct {
        std::vector<CString> rectangles, ellipses;
        int markers;
    } steps[] = {
        {},
        {{xo + "0", yo + "0"}, {}, 0},
        {{xo + "0", yo + "0"}, {}, 0},
        {{xo + "5", yo + "10"}, {"x == 5", "y == 10"}, 2},
        {{xo + "5", yo + "10", "pt1.m_x == 3847", "pt1.m_y == 2138"}, {}, 0},
        {{xo + "5", yo + "10", "pt1.m_x == 3847", "pt1.m_y == 2138", "pt2.m_x == 9902", "pt2.m_y == 4750"}, {}, 0},
        {{xo + "5", yo + "10", "pt1.m_x == 5", "pt1.m_y == 2138", "pt2.m_x == 9902", "pt2.m_y == 4750"}, {}, 1},
        {{xo + "5", yo + "10"}, {}, 0},
        {{}, {}, 0},
    };
    EXPECT_EQ(lesson.Step(0).GetFrameCount(), 0);
    for (int s = 1; s < 9; ++s) {
        SCOPED_TRACE(s);
        const CFrame& pic = lesson.Picture(s);
        EXPECT_EQ(VisibleTexts(pic, KIND_RECTANGLE), steps[s].rectangles);
        EXPECT_EQ(VisibleTexts(pic, KIND_CIRCLE), steps[s].ellipses);
        EXPECT_EQ(CountVisible(pic, KIND_BITMAP), steps[s].markers);
        // The title stays to the end.
        const auto* title = static_cast<const CDrawText*>(Find(pic, KIND_TEXT, CRect(264, 48, 456, 72)));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetVisible(), 1);
        EXPECT_EQ(title->m_strText, "Static variables:");
        EXPECT_EQ(title->m_bFramed, 0);
        EXPECT_EQ(title->m_bUseDcFont, 0);
        EXPECT_EQ(title->m_nMargin, 3);
        EXPECT_EQ(title->m_crFill, kGreen);
    }
    // The boxes' places: static members 7 cells wide, parameters 3, object members 5.
    const CFrame& six = lesson.Picture(6);
    for (const CRect& r : {CRect(288, 72, 456, 96), CRect(288, 96, 456, 120), CRect(48, 192, 168, 216),
                           CRect(48, 216, 168, 240), CRect(48, 264, 168, 288), CRect(48, 288, 168, 312)})
        EXPECT_NE(Find(six, KIND_RECTANGLE, r), nullptr);
    for (const CRect& r : {CRect(216, 144, 288, 168), CRect(216, 168, 288, 192)})
        EXPECT_NE(Find(lesson.Picture(3), KIND_CIRCLE, r), nullptr);
}

// ---- reveals ----

// The last tick of each step against a full repaint of the step. The two lessons over a call diagram are
// never revealed frame by frame: each step is painted whole and only the marker moves, and it rests at
// its path's last point, so a later full repaint shows exactly what the last tick showed.
TEST(LessonReveals, DiagramLessonsEndOnTheirPictures)
{
    const struct {
        const char* lesson;
        void (*builder)();
    } lessons[] = {{"square( )", &BuildFunctionCallLesson}, {"Static Members", &BuildStaticMembersLesson}};
    for (const auto& l : lessons) {
        CBuiltLesson lesson(l.lesson, l.builder);
        CLessonScreen screen(lesson.Case());
        for (int s = 0; s < int(lesson.Case().m_steps.size()); ++s) {
            SCOPED_TRACE(testing::Message() << l.lesson << " step " << s);
            const StepScreens screens = screen.Play(s);
            const QRegion diff = Differences(screens.lastTick, screens.picture);
            EXPECT_TRUE(diff.isEmpty()) << "differs at " << diff.boundingRect().x() << ", " << diff.boundingRect().y();
        }
    }
}

// The stack lesson is revealed frame by frame; its last tick shows exactly the step picture: a frame
// repaints its rectangles with what lies beneath them, so nothing is wiped around its objects.
TEST(LessonReveals, StackFramesEndOnTheirPictures)
{
    CBuiltLesson lesson("Stack Frames", &BuildStackFramesLesson);
    CLessonScreen screen(lesson.Case());
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(s);
        const StepScreens screens = screen.Play(s);
        const QRegion diff = Differences(screens.lastTick, screens.picture);
        const QRect box = diff.boundingRect();
        EXPECT_TRUE(diff.isEmpty()) << diff.rectCount() << " rectangles differ within " << box.x() << ", " << box.y()
                                    << ", " << box.width() << " x " << box.height();
    }
}
