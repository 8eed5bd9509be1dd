// The "Static Members" lesson: the static members of Point exist before main starts and take their values
// through set_origin, while the members of the two Point objects come into being with garbage values and
// vanish with the objects.
#include "lessons/lesson_builders_functions.h"
#include "lessons/lesson_colors.h"
#include "lessons/var_box.h"
#include "scene/scene_background.h"
#include "storyboard/scene_builder.h"

namespace {

constexpr UINT kCallDiagram = 179;  // main calling Point::set_origin, 237 x 274
constexpr UINT kMarker = 177;       // the yellow disc, drawn with SRCAND

// A variable box one cell high whose text is the label, " == " and the value.
CPlacement VarPlace(const char* cell, int width, const char* label)
{
    CPlacement place(cell);
    place.m_nWidth = width;
    place.m_strText = label;
    place.m_crText = kBlue;
    return place;
}

// Where a marker stands for a variable: half the box's width to the right of its corner.
CPlacement MarkerPoint(const CIntVar& var) { return var.m_place.ShiftedHalfWidth(); }

} // namespace

void BuildStaticMembersLesson()
{

    // 0: // point.h
    SetCaseBackground(CPlacement("b2"), kCallDiagram, kCanvasGreen, SRCCOPY);

    // 1: // point.cpp: the static members are defined, and initialised, before main runs.
    NextStepCopy();
    CPlacement title("L2");
    title.m_nWidth = 8;
    title.m_nHeight = 1;
    title.m_strText = "Static variables:";
    title.m_crText = kBlack;
    title.m_crFill = GetCaseBackgroundColor();
    AddText(title, 0, 0, 3);
    CIntVar xOrigin(0);
    xOrigin.Show(VarPlace("M3", 7, "Point::m_x_origin"), CBoxShape::Rectangle);
    CIntVar yOrigin(0);
    yOrigin.Show(VarPlace("M4", 7, "Point::m_y_origin"), CBoxShape::Rectangle);

    // 2: // main.cpp
    NextStepCopy();

    // 3: Point::set_origin( 5, 10 ); the parameters' values go into the static members.
    NextStepCopy();
    {
        CIntVar x(5);
        x.Show(VarPlace("J6", 3, "x"), CBoxShape::Ellipse);
        CIntVar y(10);
        y.Show(VarPlace("J7", 3, "y"), CBoxShape::Ellipse);
        const int marker = AddBitmap(MarkerPoint(x), kMarker, SRCAND);
        MoveObjectTo(marker, MarkerPoint(xOrigin), 10);
        MoveObjectAlong(marker, MarkerPoint(y), MarkerPoint(yOrigin), 10);
        const int resting = AddBitmap(MarkerPoint(xOrigin), kMarker, SRCAND);
        xOrigin = CIntVar(5);
        yOrigin = CIntVar(10);

        // 4: Point pt1; set_origin has returned: its parameters go, y before x.
        NextStepCopy();
        HideObject(marker);
        HideObject(resting);
    }
    // The object's members hold whatever the memory held.
    CIntVar pt1x(3847);
    CIntVar pt1y(2138);
    pt1x.Show(VarPlace("C8", 5, "pt1.m_x"), CBoxShape::Rectangle);
    pt1y.Show(VarPlace("C9", 5, "pt1.m_y"), CBoxShape::Rectangle);

    // 5: Point pt2;
    NextStepCopy();
    CIntVar pt2x(9902);
    CIntVar pt2y(4750);
    pt2x.Show(VarPlace("C11", 5, "pt2.m_x"), CBoxShape::Rectangle);
    pt2y.Show(VarPlace("C12", 5, "pt2.m_y"), CBoxShape::Rectangle);

    // 6: pt1.m_x = m_x_origin;
    NextStepCopy();
    pt1x = xOrigin;
    const int marker = AddBitmap(MarkerPoint(xOrigin), kMarker, SRCAND);
    MoveObjectTo(marker, MarkerPoint(pt1x), 13);

    // 7: } the objects go with main's scope.
    NextStepCopy();
    HideObject(marker);
    HideObject(pt1x.m_nBox);
    HideObject(pt1y.m_nBox);
    HideObject(pt2x.m_nBox);
    HideObject(pt2y.m_nBox);

    // 8: the program ends; the records go in reverse order, the static members last.
    NextStepCopy();
}
