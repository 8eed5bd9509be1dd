// The processor and memory picture of the assembly lessons: the CPU panel with its register boxes, the
// memory panel with its areas and cells, the address column, and the pointer lines that join a register
// to the address of the memory cell it points to. Each function makes exactly the builder calls its
// comment names, so a lesson keeps full control over the order of its pictures.
#pragma once

#include "lessons/lesson_colors.h"
#include "lessons/var_box.h"

constexpr COLORREF kPanelGrey = RGB(240, 240, 240);

// The CPU panel at "b2", 7 x 14 cells; its empty lines leave room for the register boxes. One AddText.
int AddCpuPanel();

// The eight register boxes that sit in the CPU panel's empty lines, each a rectangle 7 cells wide.
class CCpuRegisters {
public:
    // Every register starts unknown ("????????") except the instruction and stack pointers.
    explicit CCpuRegisters(const CString& instructionPointer);

    // Shows the boxes top to bottom: EIP, the current instruction, EAX, EBX, ECX, EDX, ESP, EBP.
    void Show();
    // The current instruction takes a new text: grey flash, no dot.
    void SetInstruction(const CString& text);
    // The boxes stay on screen when the records go out of scope.
    void KeepOnScreen();

    CStringVar m_eip;
    CStringVar m_instruction;
    CStringVar m_eax;
    CStringVar m_ebx;
    CStringVar m_ecx;
    CStringVar m_edx;
    CStringVar m_esp;
    CStringVar m_ebp;
};

// The memory panel at "P2", 10 x 16 cells, titled "MEMORY". One AddText.
int AddMemoryPanel();
// A code, data or stack area of the memory panel, 9 cells wide; the leading spaces of its text push the
// name to the area's right. One AddText.
int AddMemoryArea(const char* cell, int heightCells, const CString& text);
// The text of an area: its name after that many spaces.
CString AreaText(int spaces, const char* name);

// Where a memory cell goes: one cell high at the given cell, blue text on the given fill.
CPlacement MemoryCellPlace(const char* cell, int widthCells, COLORREF fill, const char* text);
// A memory cell as a framed text box in the canvas font. One AddText.
int AddMemoryCell(const CPlacement& place);

// The "Address:" heading above the address column at "L2", in the background green. One AddText.
int AddAddressHeading();
// The address cell in the row of the memory cell ("o7" -> "L7"), 3 x 1 cells, black on yellow. One AddText.
int AddAddressCell(const char* memoryCell, const char* address);

// A black line from the register box to the address cell of the memory cell it points to: it starts on
// the address column's left edge, in the row of the cell, and ends on the register's side facing the
// cell. One AddLine.
int AddPointerLine(int registerBox, int memoryCell);
// Hides the line and adds a new pointer line to the other cell; returns the new line.
int MovePointerLine(int line, int registerBox, int memoryCell);

// Gives the variable a new value that travels as a dot from the source object.
void AssignFrom(CStringVar& target, int source, const CString& value);
