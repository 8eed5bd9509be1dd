// The "Stack Frames" lesson: the program stack while main calls square. Return addresses, locals, frame
// markers and the parameter fill the stack cells, the result comes back in EAX, the epilogs release the
// frames, and a narration box under the stack explains each step.
#include <cstdio>

#include "lessons/lesson_builders_functions.h"
#include "lessons/lesson_colors.h"
#include "lessons/var_box.h"
#include "storyboard/scene_builder.h"

namespace {

// The stack column: cells from column Q to W, rows 3 to 14.
constexpr char kStackLeft = 'Q';
constexpr char kStackRight = 'W';
constexpr char kAddressColumn = 'N';
constexpr int kStackTop = 3;
constexpr int kStackBottom = 14;
constexpr int kStackCellWidth = 6;

const char* const kNarration[] = {
    "Function declaration:\n"
    "A function prototype tells the compiler the name of the function, its return type, and the order "
    "and types of its parameters.",
    "Return address:\n"
    "Before execution enters main( ), the caller pushes the return address on the stack. When main( ) "
    "finishes, execution continues at address 0x00411D40.",
    "Stack frame:\n"
    "The compiler generates a prolog at the top of each function, which sets up access to the "
    "function's local variables and parameters. The memory they take on the stack is the stack frame.",
    "Direct access to stack:\n"
    "During execution, all local variables and parameters are accessed directly in the stack frame.",
    "Function parameters:\n"
    "The caller pushes parameter(s) on the stack before the call.",
    nullptr,  // main's closing brace: the narration stays
    "Return address:\n"
    "When square( ) begins, the caller's return address is on top of the stack. When square( ) "
    "finishes, control returns to main( ) at address 0x00411A4E.",
    "Prolog:\n"
    "The prolog of square( ) sets up its stack frame. The function's parameters lie at the bottom of "
    "the frame.",
    "Return value:\n"
    "The integer result is returned to the caller in EAX register.",
    "Epilog:\n"
    "The epilog of square( ) restores the stack to its state before the call, which frees the stack "
    "frame.",
    "Epilog:\n"
    "The epilog of main( ) is the last code executed before the program finishes.",
};

CPlacement Cell(char column, int row)
{
    char name[8];
    std::snprintf(name, sizeof name, "%c%d", column, row);
    return CPlacement(name);
}

// A text box at cell, width x height cells.
CPlacement TextPlace(const CPlacement& at, int width, int height, const CString& text, COLORREF textColor,
                     COLORREF fillColor)
{
    CPlacement place(at);
    place.m_nWidth = width;
    place.m_nHeight = height;
    place.m_strText = text;
    place.m_crText = textColor;
    place.m_crFill = fillColor;
    return place;
}

// Unframed black text on the background, one cell high, in the box's own font.
int AddPlainLabel(const char* cell, int width, const char* text)
{
    return AddText(TextPlace(cell, width, 1, text, kBlack, kCanvasGreen), 0, 0, 0);
}

// A framed yellow cell, three cells wide, holding an address.
int AddAddressCell(const CPlacement& cell, const char* address)
{
    return AddText(TextPlace(cell, 3, 1, address, kBlack, kYellow), 1, 0, 1);
}

// A function's code in a framed white box, with its code addresses in a column to its left.
void AddCode(const char* codeCell, const char* code, const char* labelCell, int firstAddressRow,
             const char* const (&addresses)[4])
{
    AddText(TextPlace(codeCell, 7, 4, code, kBlue, kWhite), 1, 1, 5);
    AddPlainLabel(labelCell, 3, "Address:");
    for (int i = 0; i < 4; ++i)
        AddAddressCell(Cell('B', firstAddressRow + i), addresses[i]);
}

// Adds the address cell of stack row n, then shows the record in the row's stack cell.
void ShowStackCell(CStringVar& cell, int row, const char* address, const char* label, COLORREF color = kBlue)
{
    AddAddressCell(Cell(kAddressColumn, row), address);
    CPlacement place = Cell(kStackLeft, row);
    place.m_nWidth = kStackCellWidth;
    place.m_crText = color;
    place.m_strText = label;
    cell.Show(place, CBoxShape::Rectangle);
}

// The stack cell goes; the record no longer owns a box to hide.
void ReleaseStackCell(CStringVar& cell)
{
    HideObject(cell.m_nBox);
    cell.m_nBox = -1;
}

// The value of from travels into to.
void AssignFrom(CStringVar& to, const CStringVar& from)
{
    to.m_nSource = from.m_nBox;
    to = from;
}

// The new text appears in to without a dot.
void AssignText(CStringVar& to, const char* text)
{
    to.m_nSource = -1;
    to = CStringVar(CString(text));
}

void Narrate(int narration, int step) { SetObjectText(narration, kNarration[step], 1); }

} // namespace

void BuildStackFramesLesson()
{

    // 0: int square( int x_ ); // declaration (function prototype)
    AddPlainLabel("r2", 5, "Program Stack:");
    const int leftSide = AddLine(Cell(kStackLeft, kStackTop), Cell(kStackLeft, kStackBottom), "", kBlack);
    const int rightSide = AddLine(Cell(kStackRight, kStackTop), Cell(kStackRight, kStackBottom), "", kBlack);
    AddLine(Cell(char(kStackLeft - 1), kStackTop), Cell(kStackLeft, kStackTop), "", kBlack);
    AddLine(Cell(kStackRight, kStackTop), Cell(char(kStackRight + 1), kStackTop), "", kBlack);
    int separator[kStackBottom + 1] = {};
    for (int n = kStackTop + 1; n <= kStackBottom; ++n)
        separator[n] = AddLine(Cell(kStackLeft, n), Cell(kStackRight, n), "", kBlack);
    const int narration = AddText(TextPlace("C15", 20, 5, kNarration[0], kBlack, kCanvasGreen), 0, 0, 0);

    // 1: void main( ); the caller has pushed the return address.
    NextStepCopy();
    const char* const mainAddresses[4] = {"00411A20", "00411A3E", "00411A45", "00411A54"};
    AddCode("E10", " void main( )\n {\n    int x = 5;\n    int p = square( x );\n }", "B9", 10, mainAddresses);
    CStringVar mainReturn("411D40");
    ShowStackCell(mainReturn, 12, "0012FEE0", "ret addr");
    Narrate(narration, 1);

    // 2: { main's prolog makes its frame.
    NextStepCopy();
    CStringVar x("???");
    ShowStackCell(x, 11, "0012FED4", "x");
    CStringVar p("???");
    ShowStackCell(p, 10, "0012FEC8", "p");
    CStringVar mainGap("...");
    ShowStackCell(mainGap, 9, "...", "");
    CStringVar mainMark("-- main frame --");
    ShowStackCell(mainMark, 8, "0012FDF8", "", kRed);
    Narrate(narration, 2);

    // 3: int x = 5;
    NextStepCopy();
    const int initializerTitle = AddPlainLabel("Z7", 5, "Initializer:");
    CStringVar initializer("5");
    CPlacement initializerPlace("Z8");
    initializerPlace.m_nWidth = 3;
    initializerPlace.m_crText = kBlue;
    initializer.Show(initializerPlace, CBoxShape::Ellipse);
    AssignFrom(x, initializer);
    Narrate(narration, 3);
    RepeatAllObjects();

    // 4: int p = square( x ); x is copied out of main's frame and pushed as square's parameter.
    NextStepCopy();
    HideObject(initializerTitle);
    HideObject(initializer.m_nBox);
    initializer.m_nBox = -1;
    initializer = CStringVar(CString());
    // A shape of no width at the initializer's spot only carries the value's text during the copy.
    initializerPlace.m_nWidth = 0;
    initializer.Show(initializerPlace, CBoxShape::Ellipse);
    AssignFrom(initializer, x);
    CStringVar parameter("5");
    ShowStackCell(parameter, 7, "0012FDF4", "");
    AssignFrom(parameter, initializer);
    HideObject(initializer.m_nBox);
    initializer.m_nBox = -1;
    Narrate(narration, 4);
    RepeatAllObjects();

    // 5: } main's closing brace: nothing changes yet.
    NextStepCopy();

    // 6: int square( int x_ ); the call has pushed the return address into main.
    NextStepCopy();
    const char* const squareAddresses[4] = {"00411A80", "00411A9C", "00411A9E", "00411AA5"};
    AddCode("E4", " int square( int x_ )\n {\n     return x_ * x_;\n }", "B3", 4, squareAddresses);
    CStringVar squareReturn("411A4E");
    ShowStackCell(squareReturn, 6, "0012FDF0", "ret addr");
    Narrate(narration, 6);

    // 7: { square's prolog makes its frame over the parameter.
    NextStepCopy();
    AssignText(parameter, "x_ == 5");
    CStringVar squareGap("...");
    ShowStackCell(squareGap, 5, "...", "");
    CStringVar squareMark("-- square frame --");
    ShowStackCell(squareMark, 4, "0012FD20", "", kRed);
    Narrate(narration, 7);

    // 8: return x_ * x_; the parameter is loaded into EAX, which then holds the square.
    NextStepCopy();
    const int registerTitle = AddPlainLabel("Z5", 5, "CPU Register:");
    CStringVar eax("???");
    CPlacement eaxPlace("Z6");
    eaxPlace.m_nWidth = 6;
    eaxPlace.m_crText = kBlue;
    eaxPlace.m_strText = "EAX";
    eax.Show(eaxPlace, CBoxShape::Rectangle);
    AssignFrom(eax, parameter);
    AssignText(eax, "25");
    Narrate(narration, 8);
    RepeatAllObjects();

    // 9: } square's epilog frees its frame; the result goes from EAX into p.
    NextStepCopy();
    ReleaseStackCell(squareMark);
    ReleaseStackCell(squareGap);
    ReleaseStackCell(squareReturn);
    ReleaseStackCell(parameter);
    // The hides painted over parts of the outline.
    RepeatObject(separator[6]);
    RepeatObject(separator[7]);
    RepeatObject(separator[8]);
    RepeatObject(leftSide);
    RepeatObject(rightSide);
    AssignFrom(p, eax);
    Narrate(narration, 9);
    RepeatAllObjects();

    // 10: main's epilog frees main's frame and its return address.
    NextStepCopy();
    ReleaseStackCell(mainMark);
    ReleaseStackCell(mainGap);
    ReleaseStackCell(p);
    ReleaseStackCell(x);
    ReleaseStackCell(mainReturn);
    RepeatAllObjects();
    HideObject(registerTitle);
    Narrate(narration, 10);
    // EAX goes with the end of the builder's scope.
}
