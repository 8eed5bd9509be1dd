// The "square( )" lesson: over a call diagram of main calling square, a yellow marker carries the value
// of the argument into the parameter x, x vanishes when square returns, and a second marker carries the
// result back into main's variable result.
#include "lessons/lesson_builders_functions.h"
#include "lessons/lesson_colors.h"
#include "lessons/var_box.h"
#include "storyboard/scene_builder.h"

namespace {

constexpr UINT kCallDiagram = 180;  // main( ) calling square( ), 234 x 255
constexpr UINT kMarker = 177;       // the yellow disc, drawn with SRCAND

// A variable box four cells wide whose text is the label, " == " and the value.
CPlacement VarPlace(const char* cell, const char* label)
{
    CPlacement place(cell);
    place.m_nWidth = 4;
    place.m_strText = label;
    place.m_crText = kBlue;
    return place;
}

} // namespace

void BuildFunctionCallLesson()
{

    // 0: int square( int x ) { return x * x; }
    SetCaseBackground(CPlacement("b2"), kCallDiagram, kCanvasGreen, SRCCOPY);

    // 1: void main( ) {
    NextStepCopy();

    // 2: int value = 5;
    NextStepCopy();
    CIntVar value(5);
    value.Show(VarPlace("D5", "value"), CBoxShape::Rectangle);

    // 3: int result = square( value ); the argument is copied into the parameter, along main's bar,
    // the call arrow and square's bar.
    NextStepCopy();
    {
        CIntVar x(value);
        x.Show(VarPlace("J8", "  x"), CBoxShape::Ellipse);
        const int marker = AddBitmap(value.m_place.ShiftedHalfWidth(), kMarker, SRCAND);
        MoveObjectTo(marker, "C5", 0);
        MoveObjectAlong(marker, "C5", "C7", 0);
        MoveObjectAlong(marker, "C7", "I7", 0);
        MoveObjectAlong(marker, "I7", "I8", 0);
        MoveObjectAlong(marker, "I8", x.m_place.ShiftedHalfWidth().ShiftedRight(1), 0);

        // 4: square returns; its parameter goes away.
        NextStepCopy();
        HideObject(marker);
    }
    CIntVar result(0);
    result.Show(VarPlace("D11", "  result"), CBoxShape::Rectangle);
    result = CIntVar(25);
    // The result travels down square's bar, along the return arrow and down main's second bar.
    const int marker = AddBitmap("I8", kMarker, SRCAND);
    MoveObjectTo(marker, "I10", 0);
    MoveObjectAlong(marker, "I10", "C10", 0);
    MoveObjectAlong(marker, "C10", "C11", 0);
    MoveObjectAlong(marker, "C11", "G11", 0);

    // 5: } main's variables go out of scope: result, then value.
    NextStepCopy();
    HideObject(marker);
}
