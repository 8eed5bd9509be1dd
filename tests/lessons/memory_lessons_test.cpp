// The assembly lessons step by step: what registers, cells and output box show, where lines and dots run.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "lesson_fixture.h"
#include "lessons/lesson_builders_memory.h"

// Readable points in failure messages.
static void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

constexpr int kCell = 24;
const char kUnknown[] = "????????";

// The text shown by the topmost visible box with exactly this rectangle, or "(none)".
CString ShownText(const CFrame& picture, const CRect& rect)
{
    for (int i = picture.GetSize() - 1; i >= 0; --i) {
        const CDrawObject* o = picture[i];
        if (o->GetKind() != KIND_LINE && o->GetVisible() == 1 && o->GetRect() == rect)
            return o->m_strText;
    }
    return "(none)";
}

// A register box of the CPU panel: seven cells wide at column "c".
CRect RegisterRect(int row) { return CRect(2 * kCell, row * kCell, 9 * kCell, (row + 1) * kCell); }
// A memory cell at column "o".
CRect CellRect(int row, int widthCells)
{
    return CRect(14 * kCell, row * kCell, (14 + widthCells) * kCell, (row + 1) * kCell);
}

// What a labelled register box shows after "EAX == ", or its whole text when the label is missing.
CString Register(const CFrame& picture, int row, const char* label)
{
    const CString text = ShownText(picture, RegisterRect(row));
    const CString head = CString(label) + " == ";
    return text.Left(head.GetLength()) == head ? text.Mid(head.GetLength()) : text;
}

typedef std::pair<CPoint, CPoint> LineEnds;

std::vector<LineEnds> Sorted(std::vector<LineEnds> lines)
{
    auto key = [](const LineEnds& l) { return std::make_tuple(l.first.x, l.first.y, l.second.x, l.second.y); };
    std::sort(lines.begin(), lines.end(), [&](const LineEnds& a, const LineEnds& b) { return key(a) < key(b); });
    return lines;
}

// The visible lines of a picture, as (from, to), in a stable order.
std::vector<LineEnds> VisibleLines(const CFrame& picture)
{
    std::vector<LineEnds> lines;
    for (int i = 0; i < picture.GetSize(); ++i) {
        const CDrawObject* o = picture[i];
        if (o->GetKind() == KIND_LINE && o->GetVisible() == 1) {
            const auto* line = static_cast<const CDrawLine*>(o);
            lines.emplace_back(line->m_from.GetPoint(), line->m_to.GetPoint());
        }
    }
    return Sorted(lines);
}

// Register sides the pointer lines end on: the right edges of EIP, EAX and ESP.
const CPoint kEipSide(216, 108);
const CPoint kEaxSide(216, 204);
const CPoint kEspSide(216, 324);

// A pointer line from the address column's left edge, in the middle of the row, to a register's side.
LineEnds Pointer(int row, CPoint registerSide) { return LineEnds(CPoint(264, row * kCell + kCell / 2), registerSide); }

// Where each travelling dot of the step starts, in order: the first dot of every run of reveal frames
// that hold a dot.
std::vector<CPoint> DotStarts(const CStep& step)
{
    auto dotIn = [&](int f) -> const CDrawObject* {
        const CFrame& frame = step.m_frames[size_t(f)];
        for (int i = 0; i < frame.GetSize(); ++i) {
            if (frame[i]->GetKind() == KIND_CIRCLE)
                return frame[i];
        }
        return nullptr;
    };
    std::vector<CPoint> starts;
    for (int f = 1; f < step.GetFrameCount(); ++f) {
        const CDrawObject* dot = dotIn(f);
        if (dot && (f == 1 || !dotIn(f - 1)))
            starts.push_back(dot->GetRect().CenterPoint());
    }
    return starts;
}

bool SamePicture(const CFrame& a, const CFrame& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i) {
        if (a[i]->GetKind() != b[i]->GetKind() || a[i]->GetRect() != b[i]->GetRect() ||
            !(a[i]->m_strText == b[i]->m_strText) || a[i]->m_crColor != b[i]->m_crColor ||
            a[i]->GetVisible() != b[i]->GetVisible())
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- Protected memory

class ProtectedMemory : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_lesson.Found()); ASSERT_EQ(m_lesson.Case().m_steps.size(), 7u); }
    CBuiltLesson m_lesson{"Protected memory", &BuildProtectedMemoryLesson};
};

TEST_F(ProtectedMemory, RegistersAndCellsByStep)
{
    struct Row {
        const char* eip;
        const char* instruction;
        const char* eax;
        const char* esp;
        const char* stackO15;  // the cell a push writes to
    };
    const Row rows[] = {
        {"00411A10", kUnknown, kUnknown, "0012FE14", " ..."},
        {"00411A2E", kUnknown, kUnknown, "0012FE14", " ..."},
        {"00411A2F", " push EAX", kUnknown, "0012FE10", "EAX"},
        {"00411A35", " lea EAX, start", "start: 00411A2E", "0012FE10", "EAX"},
        {"00411A35", " mov [EAX], EBX", "start: 00411A2E", "0012FE10", "EAX"},
        {"00411A35", " mov [EAX], EBX", "start: 00411A2E", "0012FE10", "EAX"},
        {"00411A35", " mov [EAX], EBX", "start: 00411A2E", "0012FE10", "EAX"},
    };
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step);
        const CFrame& picture = m_lesson.Picture(step);
        const Row& r = rows[step];
        EXPECT_EQ(Register(picture, 4, "EIP"), CString(r.eip));
        EXPECT_EQ(ShownText(picture, RegisterRect(5)), CString(r.instruction));
        EXPECT_EQ(Register(picture, 8, "EAX"), CString(r.eax));
        EXPECT_EQ(Register(picture, 13, "ESP"), CString(r.esp));
        EXPECT_EQ(ShownText(picture, CellRect(15, 4)), CString(r.stackO15));
        // The write into the code area never lands: the cell keeps its instruction.
        EXPECT_EQ(ShownText(picture, CellRect(4, 4)), " push EAX");
        EXPECT_EQ(ShownText(picture, RegisterRect(9)), "EBX == ????????");
        EXPECT_EQ(ShownText(picture, RegisterRect(10)), "ECX == ????????");
        EXPECT_EQ(ShownText(picture, RegisterRect(11)), "EDX == ????????");
        EXPECT_EQ(ShownText(picture, RegisterRect(14)), "EBP == ????????");
    }
}

TEST_F(ProtectedMemory, PointerLinesAndDotsByStep)
{
    const std::vector<LineEnds> lines[] = {
        // The first instruction-pointer line joins the address of "o3" to the EIP box.
        {LineEnds(CPoint(264, 84), CPoint(216, 108)), Pointer(16, kEspSide)},
        {Pointer(4, kEipSide), Pointer(16, kEspSide)},
        {Pointer(5, kEipSide), Pointer(15, kEspSide)},
        {Pointer(4, kEaxSide), Pointer(6, kEipSide), Pointer(15, kEspSide)},
        {Pointer(4, kEaxSide), Pointer(6, kEipSide), Pointer(15, kEspSide)},
        {Pointer(4, kEaxSide), Pointer(6, kEipSide), Pointer(15, kEspSide)},
        {Pointer(4, kEaxSide), Pointer(6, kEipSide), Pointer(15, kEspSide)},
    };
    // Addresses travel from the left edge of their address cell, values from the register's right side.
    const std::vector<CPoint> dots[] = {
        {},
        {CPoint(264, 108)},
        {CPoint(264, 372), kEaxSide, CPoint(264, 132)},
        {CPoint(264, 108), CPoint(264, 156)},
        {CPoint(216, 228)},
        {},
        {},
    };
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(VisibleLines(m_lesson.Picture(step)), Sorted(lines[step]));
        EXPECT_EQ(DotStarts(m_lesson.Step(step)), dots[step]);
    }
}

TEST_F(ProtectedMemory, StopsAtTheFaultingInstruction)
{
    // The last two lines of code are never reached: their steps only show step 4's picture.
    for (int step : {5, 6}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(m_lesson.Step(step).GetFrameCount(), 1);
        EXPECT_TRUE(SamePicture(m_lesson.Picture(step), m_lesson.Picture(4)));
    }
    // The exception names the address the instruction pointer holds.
    const CFrame& picture = m_lesson.Picture(4);
    EXPECT_EQ(ShownText(picture, CRect(72, 408, 504, 456)),
              "First-chance exception at 0x00411a35 in main.exe:0xC0000005: Access violation writing location "
              "0x00411a2e.");
    EXPECT_EQ(ShownText(picture, RegisterRect(4)), "EIP == 00411A35");
    EXPECT_EQ(ShownText(m_lesson.Picture(3), CRect(72, 408, 504, 456)), "(none)");

    // Nothing is hidden when the builder ends: only the replaced pointer lines are gone.
    const CFrame& end = m_lesson.Picture(6);
    for (int i = 0; i < end.GetSize(); ++i) {
        if (end[i]->GetKind() != KIND_LINE) {
            EXPECT_EQ(end[i]->GetVisible(), 1) << i;
        }
    }
}

TEST_F(ProtectedMemory, AddressHeadingHasNoVisibleBox)
{
    const CFrame& picture = m_lesson.Picture(0);
    for (int i = 0; i < picture.GetSize(); ++i) {
        if (picture[i]->m_strText == "Address:") {
            const auto* heading = static_cast<const CDrawText*>(picture[i]);
            EXPECT_EQ(heading->GetRect(), CRect(264, 48, 336, 72));
            EXPECT_EQ(heading->m_bFramed, 0);
            EXPECT_EQ(heading->m_crFill, RGB(0, 255, 0));
            EXPECT_EQ(heading->m_crFill, m_lesson.Case().m_background.m_crColor);
            return;
        }
    }
    ADD_FAILURE() << "no heading";
}

// ---------------------------------------------------------------- Global variable

class GlobalVariable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_lesson.Found()); ASSERT_EQ(m_lesson.Case().m_steps.size(), 13u); }
    CBuiltLesson m_lesson{"Global variable", &BuildGlobalVariableLesson};
};

namespace {
const CRect kOutputBox(48, 408, 216, 456);
const char kOutputTitle[] = "> Program Output:\n";
} // namespace

TEST_F(GlobalVariable, ValuesByStep)
{
    struct Row {
        const char* eip;
        const char* instruction;
        const char* eax;
        const char* ebx;
        const char* esp;
        const char* x;
        const char* stackO17;
        const char* stackO18;
        const char* output;  // after the title; null when the box is hidden
    };
    const char* const q = kUnknown;
    const Row rows[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "_"},
        {"0041B180", q, q, q, "0012FE14", "0", "...", "...", "_"},
        {"0041B19E", q, q, q, "0012FE14", "0", "...", "...", "_"},
        {"0041B19F", " push EAX", q, q, "0012FE10", "0", "...", "EAX", "_"},
        {"0041B1A0", " push EBX", q, q, "0012FE0C", "0", "EBX", "EAX", "_"},
        {"0041B1A5", " mov EBX, 5", q, "5", "0012FE0C", "0", "EBX", "EAX", "_"},
        {"0041B1AB", " lea EAX, x", "x: 00457600", "5", "0012FE0C", "0", "EBX", "EAX", "_"},
        {"0041B1AD", " mov [EAX], EBX", "x: 00457600", "5", "0012FE0C", "5", "EBX", "EAX", "_"},
        {"0041B1AE", " pop EBX", "x: 00457600", q, "0012FE10", "5", "EBX", "EAX", "_"},
        {"0041B1AF", " pop EAX", q, q, "0012FE14", "5", "EBX", "EAX", "_"},
        {q, q, q, q, "0012FE14", "5", "EBX", "EAX", "x is equal to _"},
        {q, q, q, q, "0012FE14", "5", "EBX", "EAX", "x is equal to 5_"},
        {q, q, q, q, "0012FE14", "5", "EBX", "EAX", nullptr},
    };
    for (int step = 0; step < 13; ++step) {
        SCOPED_TRACE(step);
        const CFrame& picture = m_lesson.Picture(step);
        const Row& r = rows[step];
        EXPECT_EQ(ShownText(picture, kOutputBox), r.output ? CString(kOutputTitle) + r.output : CString("(none)"));
        if (!r.eip) {
            // Before "int x;" the output box is all there is.
            EXPECT_EQ(picture.GetSize(), 1);
            continue;
        }
        EXPECT_EQ(Register(picture, 4, "EIP"), CString(r.eip));
        EXPECT_EQ(ShownText(picture, RegisterRect(5)), CString(r.instruction));
        EXPECT_EQ(Register(picture, 8, "EAX"), CString(r.eax));
        EXPECT_EQ(Register(picture, 9, "EBX"), CString(r.ebx));
        EXPECT_EQ(Register(picture, 13, "ESP"), CString(r.esp));
        EXPECT_EQ(ShownText(picture, CellRect(14, 4)), CString("x == ") + r.x);
        EXPECT_EQ(ShownText(picture, CellRect(17, 4)), CString(r.stackO17));
        EXPECT_EQ(ShownText(picture, CellRect(18, 4)), CString(r.stackO18));
        EXPECT_EQ(ShownText(picture, CellRect(13, 5)), "x is equal to ");
        EXPECT_EQ(ShownText(picture, CellRect(16, 4)), "...");
        EXPECT_EQ(ShownText(picture, CellRect(19, 4)), "...");
        EXPECT_EQ(Register(picture, 10, "ECX"), CString(q));
        EXPECT_EQ(Register(picture, 11, "EDX"), CString(q));
        EXPECT_EQ(Register(picture, 14, "EBP"), CString(q));
    }
}

TEST_F(GlobalVariable, PointerLinesAndDotsByStep)
{
    const LineEnds eaxToX = Pointer(14, kEaxSide);
    const std::vector<LineEnds> lines[] = {
        {},
        {Pointer(3, kEipSide), Pointer(19, kEspSide)},
        {Pointer(4, kEipSide), Pointer(19, kEspSide)},
        {Pointer(5, kEipSide), Pointer(18, kEspSide)},
        {Pointer(6, kEipSide), Pointer(17, kEspSide)},
        {Pointer(7, kEipSide), Pointer(17, kEspSide)},
        {Pointer(8, kEipSide), eaxToX, Pointer(17, kEspSide)},
        {Pointer(9, kEipSide), eaxToX, Pointer(17, kEspSide)},
        {Pointer(10, kEipSide), eaxToX, Pointer(18, kEspSide)},
        {Pointer(11, kEipSide), Pointer(19, kEspSide)},
        {Pointer(19, kEspSide)},
        {Pointer(19, kEspSide)},
        {Pointer(19, kEspSide)},
    };
    const CPoint kEbxSide(216, 228);
    // Every address comes from its address cell; 5 from the instruction "mov EBX, 5"; the popped values
    // from the stack cells; printed values from the left side of their cells.
    const std::vector<CPoint> dots[] = {
        {},
        {},
        {CPoint(264, 108)},
        {CPoint(264, 444), kEaxSide, CPoint(264, 132)},
        {CPoint(264, 420), kEbxSide, CPoint(264, 156)},
        {CPoint(336, 156), CPoint(264, 180)},
        {CPoint(264, 348), CPoint(264, 204)},
        {kEbxSide, CPoint(264, 228)},
        {CPoint(336, 420), CPoint(264, 444), CPoint(264, 252)},
        {CPoint(336, 444), CPoint(264, 468), CPoint(264, 276)},
        {CPoint(336, 324)},
        {CPoint(336, 348)},
        {},
    };
    for (int step = 0; step < 13; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(VisibleLines(m_lesson.Picture(step)), Sorted(lines[step]));
        EXPECT_EQ(DotStarts(m_lesson.Step(step)), dots[step]);
    }
}

TEST_F(GlobalVariable, OnlyTheOutputBoxGoesAtTheClosingBrace)
{
    const CFrame& last = m_lesson.Picture(12);
    const CFrame& before = m_lesson.Picture(11);
    ASSERT_EQ(last.GetSize(), before.GetSize());
    for (int i = 0; i < last.GetSize(); ++i) {
        if (last[i]->GetKind() == KIND_LINE)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(before[i]->GetVisible(), 1);
        EXPECT_EQ(last[i]->GetVisible(), last[i]->GetRect() == kOutputBox ? 0 : 1);
    }
    // The box is made white on blue before anything else, and wiped in the step's one reveal frame.
    const auto* box = static_cast<const CDrawText*>(last[0]);
    EXPECT_EQ(box->GetRect(), kOutputBox);
    EXPECT_EQ(box->m_crColor, RGB(255, 255, 255));
    EXPECT_EQ(box->m_crFill, RGB(0, 0, 255));
    ASSERT_EQ(m_lesson.Step(12).GetFrameCount(), 2);
    const CFrame& wipe = m_lesson.Step(12).m_frames[1];
    EXPECT_EQ(wipe[wipe.GetSize() - 1]->m_nErase, 1);
    EXPECT_EQ(wipe[wipe.GetSize() - 1]->GetRect(), kOutputBox);
}
