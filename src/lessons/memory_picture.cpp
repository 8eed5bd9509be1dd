// The processor and memory picture shared by the assembly lessons.
#include "lessons/memory_picture.h"

#include <iterator>

namespace {

// The text each register except EIP and ESP starts with; the constructor gives this same text to
// six registers.
const char kUnknown[] = "????????";

// A framed text box in the text box's own font, black text.
int AddPanel(const char* cell, int widthCells, int heightCells, COLORREF fill, const CString& text, int margin)
{
    CPlacement place(cell);
    place.m_nWidth = widthCells;
    place.m_nHeight = heightCells;
    place.m_crText = RGB(0, 0, 0);
    place.m_crFill = fill;
    place.m_strText = text;
    // Passing 1 then 0 gives a framed box in the text box's own font, where AddMemoryCell's 1, 1
    // uses the canvas font; margin is the text's inset.
    return AddText(place, 1, 0, margin);
}

// Register boxes are 7 cells wide, the same width as the CPU panel, so each box covers one of the
// panel's empty lines; the label colour is blue for register names and red for the unnamed
// instruction box.
CPlacement RegisterPlace(const char* cell, const char* label, COLORREF color)
{
    CPlacement place(cell);
    place.m_nWidth = 7;
    place.m_nHeight = 1;
    place.m_strText = label;
    place.m_crText = color;
    return place;
}

} // namespace

int AddCpuPanel()
{
    // Line by line: the register boxes cover the empty lines.
    const char* const lines[] = {
        "         CPU", "Instruction pointer:", "", "", "", "General-purpose", "registers:", "", "", "", "", "",
        "Stack pointer:",
    };
    // The lines are joined with "\n" between them and no newline after the last one, so 13 lines
    // give 12 breaks.
    CString text = lines[0];
    for (size_t i = 1; i < std::size(lines); ++i)
        text += CString("\n") + lines[i];
    return AddPanel("b2", 7, 14, kPanelGrey, text, 5);
}

// Only EIP comes from the caller; ESP starts at a fixed stack address and the other six registers
// start unknown.
CCpuRegisters::CCpuRegisters(const CString& instructionPointer)
    : m_eip(instructionPointer), m_instruction(CString(kUnknown)), m_eax(CString(kUnknown)),
      m_ebx(CString(kUnknown)), m_ecx(CString(kUnknown)), m_edx(CString(kUnknown)), m_esp(CString("0012FE14")),
      m_ebp(CString(kUnknown))
{
}

// Each Show records its box in the register's m_nBox, which AddPointerLine later needs, so Show
// must run before any pointer line is drawn.
void CCpuRegisters::Show()
{
    m_eip.Show(RegisterPlace("c4", "EIP", kBlue), CBoxShape::Rectangle);
    m_instruction.Show(RegisterPlace("c5", "", kRed), CBoxShape::Rectangle);
    m_eax.Show(RegisterPlace("c8", "EAX", kBlue), CBoxShape::Rectangle);
    m_ebx.Show(RegisterPlace("c9", "EBX", kBlue), CBoxShape::Rectangle);
    m_ecx.Show(RegisterPlace("c10", "ECX", kBlue), CBoxShape::Rectangle);
    m_edx.Show(RegisterPlace("c11", "EDX", kBlue), CBoxShape::Rectangle);
    m_esp.Show(RegisterPlace("c13", "ESP", kBlue), CBoxShape::Rectangle);
    m_ebp.Show(RegisterPlace("c14", "EBP", kBlue), CBoxShape::Rectangle);
}

void CCpuRegisters::SetInstruction(const CString& text) { m_instruction = CStringVar(text); }

void CCpuRegisters::KeepOnScreen()
{
    // With m_nBox at -1 the record owns no box, so destroying the record leaves its box drawn.
    for (CStringVar* reg : {&m_eip, &m_instruction, &m_eax, &m_ebx, &m_ecx, &m_edx, &m_esp, &m_ebp})
        reg->m_nBox = -1;
}

int AddMemoryPanel() { return AddPanel("P2", 10, 16, kPanelGrey, AreaText(21, "MEMORY"), 5); }

int AddMemoryArea(const char* cell, int heightCells, const CString& text)
{
    return AddPanel(cell, 9, heightCells, kYellow, text, 5);
}

// For example, AreaText(3, "Code") gives "   Code".
CString AreaText(int spaces, const char* name) { return CString(' ', spaces) + name; }

CPlacement MemoryCellPlace(const char* cell, int widthCells, COLORREF fill, const char* text)
{
    CPlacement place(cell);
    place.m_nWidth = widthCells;
    place.m_nHeight = 1;
    place.m_crText = kBlue;
    place.m_crFill = fill;
    place.m_strText = text;
    return place;
}

int AddMemoryCell(const CPlacement& place) { return AddText(place, 1, 1, 3); }

int AddAddressHeading()
{
    CPlacement place("L2");
    place.m_nWidth = 3;
    place.m_nHeight = 1;
    place.m_crText = RGB(0, 0, 0);
    // The fill is the canvas green and the box is unframed, so the heading reads as plain text on
    // the background.
    place.m_crFill = RGB(0, 255, 0);
    place.m_strText = "Address:";
    return AddText(place, 0, 0, 0);
}

int AddAddressCell(const char* memoryCell, const char* address)
{
    // Drops the column letter and keeps the row, which assumes the memory cell's name has a
    // one-letter column.
    CPlacement place("L" + CString(memoryCell).Mid(1));
    place.m_nWidth = 3;
    place.m_nHeight = 1;
    place.m_crText = RGB(0, 0, 0);
    place.m_crFill = kYellow;
    place.m_strText = address;
    return AddText(place, 1, 0, 1);
}

int AddPointerLine(int registerBox, int memoryCell)
{
    const CPlacement to = GetObjectSide(registerBox, GetObjectCenter(memoryCell));
    // The cell's side facing the register, moved onto the address column's left edge.
    const CPlacement from = GetObjectSide(memoryCell, GetObjectCenter(registerBox)).ShiftedRight(-3);
    return AddLine(from, to, "", RGB(0, 0, 0));
}

int MovePointerLine(int line, int registerBox, int memoryCell)
{
    // The old line is only hidden, not reused; the caller must keep the returned index, because
    // the old one now names a hidden line.
    HideObject(line);
    return AddPointerLine(registerBox, memoryCell);
}

void AssignFrom(CStringVar& target, int source, const CString& value)
{
    // The source is set before the assignment because the assignment is what sends the dot from
    // it.
    target.m_nSource = source;
    target = CStringVar(value);
}
