// The build pass: lines painted twice at one place in a frame keep only their last painting.
#include <gtest/gtest.h>

#include <string>

#include "storyboard/build_pass.h"

namespace {

// Builds a frame from a pattern: 'L' a line on rectangle A, 'l' a line on rectangle B,
// 'R' a rectangle on A, 'T' a text box elsewhere. Returns the positions that survive as a pattern.
CFrame Frame(const std::string& pattern)
{
    CFrame f;
    for (char c : pattern) {
        switch (c) {
        case 'L':
            f.Add(new CDrawLine(CPlacement(CPoint(24, 48)), CPlacement(CPoint(120, 48)), "", 0));
            break;
        case 'l':
            f.Add(new CDrawLine(CPlacement(CPoint(0, 0)), CPlacement(CPoint(0, 50)), "", 0));
            break;
        case 'R':
            f.Add(new CDrawRectangle(CRect(24, 47, 120, 49), "", 0));
            break;
        default:
            f.Add(new CDrawText(CRect(0, 0, 10, 10), "", 0, 0, 1, 1, 0));
        }
    }
    return f;
}

std::string Pattern(const CFrame& f)
{
    std::string s;
    for (int i = 0; i < f.GetSize(); ++i) {
        const CDrawObject* o = f[i];
        if (o->GetKind() == KIND_LINE)
            s += o->GetRect().left == 24 ? 'L' : 'l';
        else if (o->GetKind() == KIND_RECTANGLE)
            s += 'R';
        else
            s += 'T';
    }
    return s;
}

} // namespace

TEST(RemoveDuplicateLines, KeepsTheLastPaintingOfEachLine)
{
    struct Row {
        const char* before;
        const char* after;
    } rows[] = {
        {"TLL", "TL"},      // the earlier of two equal lines goes
        {"LL", "LL"},       // position 0 is never examined
        {"TLTR", "TTR"},    // a line under a later rectangle of the same box goes
        {"TLLL", "TL"},     // three equal lines: the last stays
        {"TLlLl", "TLl"},   // two lines, each deduplicated on its own
        {"TRL", "TRL"},     // a rectangle is never removed
        {"LTL", "LTL"},     // the line at 0 stays even with an equal line later
        {"", ""},
        {"T", "T"},
    };
    for (const Row& r : rows) {
        CFrame f = Frame(r.before);
        RemoveDuplicateLines(f);
        EXPECT_EQ(Pattern(f), r.after) << r.before;
    }
}
