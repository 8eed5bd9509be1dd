// "Simple math": local variables appear one by one, the expression collects a dot from each operand and
// sends the sum to result; the expression vanishes at the return, the variables at the closing brace.
#include "lessons/lesson_builders_intro.h"
#include "lessons/var_box.h"

namespace {

int AddLabel(const char* cell, int widthCells, const char* name)
{
    return AddRectangle(CPlacement(cell), widthCells, name, RGB(0, 0, 0));
}

CPlacement ValuePlace(const char* cell, COLORREF color)
{
    CPlacement place(cell);
    place.m_nWidth = 3;
    place.m_crText = color;
    return place;
}

} // namespace

void BuildSimpleMathLesson()
{
    // "int main()" "{"
    AddBitmap(CPlacement("B2"), 176, SRCCOPY);

    // "  int a = 2;"
    NextStepCopy();
    const int labelA = AddLabel("M4", 1, "a");
    CIntVar a(2);
    a.Show(ValuePlace("N4", RGB(0, 0, 255)), CBoxShape::Ellipse);

    // "  int b = 5;"
    NextStepCopy();
    const int labelB = AddLabel("M6", 1, "b");
    CIntVar b(5);
    b.Show(ValuePlace("N6", RGB(0, 0, 255)), CBoxShape::Ellipse);

    // "  int result = 0;"
    NextStepCopy();
    const int labelResult = AddLabel("L8", 2, "result");
    CIntVar result(0);
    result.Show(ValuePlace("N8", RGB(0, 0, 255)), CBoxShape::Ellipse);

    // "  result = a + b;"
    NextStepCopy();
    CStringVar expression(CString("a + b"));
    expression.Show(ValuePlace("S6", RGB(0, 0, 0)), CBoxShape::Ellipse);
    expression.m_nSource = a.m_nBox;
    expression = CStringVar(CString("a + b"));
    expression.m_nSource = b.m_nBox;
    expression = CStringVar(CString("a + b"));
    result.m_nSource = expression.m_nBox;
    result = CIntVar(a.m_value + b.m_value);

    // "  return result;"
    NextStepCopy();
    expression.m_nSource = -1;
    HideObject(expression.m_nBox);

    // "}"
    NextStepCopy();
    HideObject(labelResult);
    HideObject(labelB);
    HideObject(labelA);
    // The variables go out of scope in reverse order: expression, result, b, a.
}
