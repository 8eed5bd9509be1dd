// A lesson's whole program and the memory pictures: what the parser accepts and refuses (with its
// file:line:column), the values passes work out, what the player draws, and the storyboard's JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "course/storyboard_json.h"
#include "course/use_case.h"

namespace {

// Diagnostics start with "t.lesson:", and pictures resolve under the lessons folder.
CLessonScript Parse(const std::string& text)
{
    return ParseLessonText(text, QStringLiteral("t.lesson"), QStringLiteral(KEMO_LESSONS_DIR));
}

const char kProgram[] = "lesson \"P\"\n"
                        "program \"int main()\"\n"
                        "program \"{\"\n"
                        "program \"    int i = 0;\"\n"
                        "program \"\"\n"
                        "input \"3 4\\n\"\n";

// The built case of the file's only lesson.
std::unique_ptr<CUseCase> Build(const std::string& text)
{
    // The script is shared so that the cases MakeLessonCases returns can refer to it.
    auto script = std::make_shared<CLessonScript>(Parse(text));
    // EXPECT rather than ASSERT, because this helper returns a value; on failure it may return
    // null, which callers check.
    EXPECT_FALSE(script->HasErrors()) << FormatDiagnostics(*script);
    auto cases = MakeLessonCases(script);
    if (cases.empty())
        return nullptr;
    // Only the first case is built and returned.
    cases.front()->BuildScenes();
    return std::move(cases.front());
}

// The first frame of a step, its picture before any reveal.
const CFrame& Picture(const CUseCase& c, size_t step) { return c.m_steps[step].m_frames.front(); }

} // namespace

TEST(LessonProgram, StepsPointAtTheProgramsLines)
{
    const CLessonScript s = Parse(std::string(kProgram) + "step line 1\nstep blank line 3\nstep line 4\n");
    ASSERT_FALSE(s.HasErrors()) << FormatDiagnostics(s);
    const CLessonDef& l = s.m_lessons[0];
    EXPECT_EQ(l.m_program, (std::vector<std::string>{"int main()", "{", "    int i = 0;", ""}));
    EXPECT_EQ(l.m_strInput, "3 4\n");
    ASSERT_EQ(l.m_steps.size(), 3u);
    EXPECT_EQ(l.m_steps[1].m_nLine, 3);
    EXPECT_TRUE(l.m_steps[1].m_bBlank);
    EXPECT_EQ(l.m_steps[1].m_lines, (std::vector<std::string>{"    int i = 0;"}));
    EXPECT_EQ(l.m_steps[2].m_lines, (std::vector<std::string>{""}));
}

TEST(LessonProgram, ReportsMistakesWithLineAndColumn)
{
    const struct {
        const char* m_pszText;  // after kProgram and "step line 3" with var v, rect r and output out
        const char* m_pszExpected;
    } kCases[] = {
        {"step line 5", "t.lesson:11:11: the program line 5 is out of range (1 to 4)"},
        {"step \"x\"", "t.lesson:11:6: a lesson that gives a program points at its lines: step line N"},
        {"code \"x\"", "t.lesson:11:1: a lesson that gives a program shows its lines: step line N"},
        {"program \"late\"", "t.lesson:11:1: the lesson's program is given before its first step"},
        {"passes 0", "t.lesson:11:8: the number of passes 0 is out of range (1 to 100)"},
        {"passes 2\nstep line 2\n", "t.lesson:11:1: passes without \"end passes\""},
        {"passes 2\npasses 2\nend passes", "t.lesson:12:1: passes inside passes"},
        {"end passes", "t.lesson:11:1: end passes without passes N before it"},
        {"arrow a from v to v", "t.lesson:11:19: an arrow needs two different objects"},
        {"arrow a from v to w", "t.lesson:11:19: unknown object \"w\""},
        {"arrow a from v", "t.lesson:11:15: an arrow needs \"to OBJECT\" at the end of the line"},
        {"array a at B9 =", "t.lesson:11:16: an array needs its values: array NAME at CELL = V0 V1 ... at the end of the line"},
        {"array a at B9 = 1 2\nset a[2] = 1", "t.lesson:12:5: unknown object \"a[2]\""},
        {"set v = a[x]", "t.lesson:11:10: an element is written NAME[INDEX] with a whole number as the index"},
        {"frame f at B9 \"main\"", "t.lesson:11:19: a frame needs its size: size WxH at the end of the line"},
        {"var w box at B9 in r = 1", "t.lesson:11:20: \"r\" is not a frame on the picture"},
        {"pop v", "t.lesson:11:5: \"v\" is not a frame on the picture"},
        {"heap h at B9 size 4x4\nnew b at B9 = 1", "t.lesson:12:13: a block is made in the heap: new NAME at CELL in HEAP = VALUE"},
        {"heap h at B9 size 4x4\nnew b at B9 in v = 1", "t.lesson:12:16: \"v\" is not a heap on the picture"},
        {"delete v", "t.lesson:11:8: \"v\" is not a heap block (new NAME ... in HEAP)"},
        {"heap h at B9 size 4x4\nnew b at B9 in h = 1\ndelete b\ndelete b", "t.lesson:14:8: \"b\" is already deleted"},
    };
    for (const auto& c : kCases) {
        const CLessonScript s = Parse(std::string(kProgram) + "step line 3\n  var v box at B2 = 1\n  rect r at B4\n" +
                                      "  output out at K2\n" + c.m_pszText + "\n");
        // Only the first diagnostic is compared.
        ASSERT_FALSE(s.m_diagnostics.empty()) << c.m_pszText;
        EXPECT_EQ(FormatDiagnostic(s, s.m_diagnostics[0]), c.m_pszExpected) << c.m_pszText;
    }
    EXPECT_EQ(FormatDiagnostics(Parse("lesson \"L\"\nstep line 1\nstep \"x\"\n")),
              "t.lesson:2:6: step line N needs the lesson's program (program \"LINE\") before the first step\n");
}

TEST(LessonProgram, PassesWorkValuesOutAgainOnEveryPass)
{
    // One step before the passes plus two steps in each of three passes gives 7 steps. Pass 1 sets
    // sum = 0 + 0 and i = 1. Pass 2 sets sum = 0 + 1 and i = 2. Pass 3 sets sum = 1 + 2 and i = 3.
    // Each write adds i to the output, giving "123".
    const CLessonScript s = Parse(std::string(kProgram) +
                                  "step line 3\n  var i box at B2 = 0\n  var sum box at B4 = 0\n  output out at K2\n"
                                  "passes 3\n"
                                  "  step line 4\n    set sum = sum + i from i\n"
                                  "  step line 3\n    set i = i + 1 from i\n    write out i\n"
                                  "end passes\n");
    ASSERT_FALSE(s.HasErrors()) << FormatDiagnostics(s);
    const CLessonDef& l = s.m_lessons[0];
    ASSERT_EQ(l.m_steps.size(), 7u);
    std::vector<std::string> sums, is;
    // Each step's shown name/value pairs are split: the value for sum goes to sums, and any other
    // goes to is.
    for (const CLessonStep& step : l.m_steps) {
        for (const auto& [name, value] : step.m_shown)
            (name == "sum" ? sums : is).push_back(value);
    }
    EXPECT_EQ(sums, (std::vector<std::string>{"0", "0", "0", "1", "1", "3", "3"}));
    EXPECT_EQ(is, (std::vector<std::string>{"0", "0", "1", "1", "2", "2", "3"}));
    EXPECT_EQ(l.m_strOutput, "123");

    // A mistake inside is told once, at its own line.
    const CLessonScript bad = Parse(std::string(kProgram) + "step line 3\npasses 4\n  step line 3\n  hide nothing\nend passes\n");
    EXPECT_EQ(FormatDiagnostics(bad), "t.lesson:10:8: unknown object \"nothing\"\n");
}

TEST(LessonProgram, ArraysFramesAndTheHeapDrawTheirShapes)
{
    auto c = Build(std::string(kProgram) +
                   "step line 3\n"
                   "  frame f at B5 size 10x6 \"main\"\n"
                   "  array a at C7 width 2 label \"a\" in f = 4 8 6\n"
                   "  var x box at C10 width 3 in f = 1\n"
                   "step line 3\n"
                   "  set a[1] = 9 from x\n"
                   "  heap h at P5 size 8x6\n"
                   "  new b at Q7 in h width 4 label \"b\" = 5\n"
                   "step line 4\n"
                   "  delete b\n"
                   "  pop f\n");
    ASSERT_TRUE(c);
    // Frame: a title bar then the box; the label; three elements, each with its index under it; x.
    const CFrame& first = Picture(*c, 0);
    ASSERT_EQ(first.GetSize(), 2 + 1 + 6 + 1);
    EXPECT_EQ(first[1]->m_strText, CString("main"));
    EXPECT_EQ(first[1]->GetKind(), KIND_TEXT);
    EXPECT_EQ(first[2]->m_strText, CString("a"));
    for (int k = 0; k < 3; ++k) {
        const CDrawObject* element = first[3 + 2 * k];
        const CDrawObject* index = first[4 + 2 * k];
        EXPECT_EQ(element->GetKind(), KIND_RECTANGLE);
        // Cells are 24 pixels and column C is cell 2. Each element is 2 cells (48 pixels) wide, so
        // the elements start at 48, 96 and 144.
        EXPECT_EQ(element->GetRect().left, 2 * 24 + k * 48);
        EXPECT_EQ(index->m_strText, CString(std::to_string(k).c_str()));
        EXPECT_GE(index->GetRect().top, element->GetRect().bottom) << "the index lies under its element";
    }
    // Index 5 is element 1 (3 + 2 * 1), which now shows the 9 that was set into it.
    EXPECT_EQ(Picture(*c, 1)[5]->m_strText, CString("9"));
    const CFrame& last = Picture(*c, 2);
    // The freed block is the last object drawn in the picture.
    const CDrawObject* block = last[last.GetSize() - 1];
    EXPECT_EQ(block->m_strText, CString("b: freed"));
    EXPECT_EQ(block->m_crColor, RGB(200, 200, 200));
    for (int k = 0; k < 10; ++k)
        EXPECT_NE(last[k]->m_nVisible, 1) << "pop hides the frame and everything in it: object " << k;
    EXPECT_EQ(last[10]->m_nVisible, 1) << "the heap stays";
}

TEST(LessonProgram, ArrowsPointAndErase)
{
    auto c = Build(std::string(kProgram) +
                   "step line 3\n  rect p at B2 width 2\n  var t box at K2 width 2 = 1\n  var u box at K8 width 2 = 2\n"
                   "  arrow a from p to t\n"
                   "step line 3\n  arrow a from p to u\n"
                   "step line 4\n  hide a\n");
    ASSERT_TRUE(c);
    const CFrame& first = Picture(*c, 0);
    // Six objects: p, t and u, then the arrow as a shaft and two head strokes.
    ASSERT_EQ(first.GetSize(), 6);
    const auto* shaft = static_cast<const CDrawLine*>(first[3]);
    // p sits at column B (x 24) and is 2 cells wide, so its right edge is 72. Row 2's middle is 2
    // * 24 + 12 = 60, and t at column K starts at 10 * 24 = 240.
    EXPECT_EQ(shaft->m_from.GetPoint(), CPoint(3 * 24, 2 * 24 + 12)) << "from p's right edge";
    EXPECT_EQ(shaft->m_to.GetPoint(), CPoint(10 * 24, 2 * 24 + 12)) << "to t's left edge";
    for (int k = 4; k < 6; ++k) {
        const auto* stroke = static_cast<const CDrawLine*>(first[k]);
        EXPECT_EQ(stroke->m_from.GetPoint(), shaft->m_to.GetPoint()) << "the head sits on the target";
        EXPECT_LT(stroke->m_to.m_x, shaft->m_to.m_x) << "and opens back along the shaft";
    }
    // Pointed elsewhere: the old arrow is wiped (a hidden clone in the reveal) and a new one drawn to u.
    const CFrame& second = Picture(*c, 1);
    // Nine objects: the old arrow's three lines at 3 to 5, now hidden, and the new arrow's three
    // at 6 to 8.
    ASSERT_EQ(second.GetSize(), 9);
    for (int k = 3; k < 6; ++k)
        EXPECT_NE(second[k]->m_nVisible, 1);
    // u at K8 puts the shaft's end at (240, 8 * 24 + 12 = 204).
    EXPECT_EQ(static_cast<const CDrawLine*>(second[6])->m_to.GetPoint(), CPoint(10 * 24, 8 * 24 + 12));
    bool wiped = false;
    // Frame 0 is the step's picture; only the later reveal frames are searched for a hidden line.
    for (int f = 1; f < c->m_steps[1].GetFrameCount(); ++f) {
        const CFrame& frame = c->m_steps[1].m_frames[size_t(f)];
        for (int k = 0; k < frame.GetSize(); ++k)
            wiped = wiped || (frame[k]->GetKind() == KIND_LINE && frame[k]->m_nVisible == 0);
    }
    EXPECT_TRUE(wiped) << "the reveal wipes the old arrow's lines";
    const CFrame& last = Picture(*c, 2);
    // Hiding the arrow hides all three of its lines.
    for (int k = 6; k < 9; ++k)
        EXPECT_NE(last[k]->m_nVisible, 1);
}

TEST(LessonProgram, StoryboardJsonGivesProgramLinesAndInput)
{
    auto c = Build(std::string(kProgram) + "step line 1\nstep line 3\n");
    ASSERT_TRUE(c);
    // The storyboard text is parsed back into JSON so that its fields can be read.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(UseCaseToJson(*c))).object();
    EXPECT_EQ(json["program"].toArray().size(), 4);
    EXPECT_EQ(json["program"].toArray()[2].toString(), QStringLiteral("    int i = 0;"));
    EXPECT_EQ(json["input"].toString(), QStringLiteral("3 4\n"));
    EXPECT_EQ(json["steps"].toArray()[1].toObject()["line"].toInt(), 3);
    EXPECT_EQ(json["steps"].toArray()[1].toObject()["lines"].toArray()[0].toString(), QStringLiteral("    int i = 0;"));
}

TEST(LessonProgram, HidingAnArrowPaintsAgainWhatItCrossed)
{
    // The arrow crosses the heap's filled box to reach the block; the far box lies off its way.
    auto c = Build(std::string(kProgram) +
                   "step line 3\n  rect p at B4 width 2\n  heap h at H2 size 10x6\n  new b at M4 in h width 2 = 1\n"
                   "  text far at B12 size 3x1 fill yellow \"x\"\n  arrow a from p to b\n"
                   "step line 3\n  hide a\n");
    ASSERT_TRUE(c);
    const CStep& step = c->m_steps[1];
    const CFrame& last = step.m_frames.back();
    // Each index keeps the last position where its object appears in the last frame; -1 means it
    // does not appear.
    int wipe = -1, heap = -1, block = -1;
    bool far = false;
    for (int k = 0; k < last.GetSize(); ++k) {
        const CDrawObject* o = last[k];
        if (o->GetKind() == KIND_LINE && o->m_nVisible == 0)
            wipe = k;
        heap = o->m_strText == CString("Heap") ? k : heap;
        block = o->m_strText == CString("1") ? k : block;
        // The far text must not appear in the last frame at all, because it lies off the arrow's
        // way.
        far = far || o->m_strText == CString("x");
    }
    ASSERT_GE(wipe, 0) << "the last tick wipes the arrow's last line";
    // The heap is repainted after the wipe and the block after the heap, so the block stays on
    // top.
    EXPECT_GT(heap, wipe) << "then paints the heap again";
    EXPECT_GT(block, heap) << "and the block over it";
    EXPECT_FALSE(far) << "what the arrow did not cross is left alone";
}
