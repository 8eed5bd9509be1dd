// "Protected memory": the instruction pointer walks through the code, a push stores EAX on the stack, lea
// loads the address of a code label into EAX, and the write through that address into the code area
// stops the program with an access violation. The last two lines of code are never reached.
#include "lessons/lesson_builders_memory.h"
#include "lessons/memory_picture.h"

namespace {

// The memory cells top to bottom: code, data, stack.
enum { O3, O4, O5, O6, O7, O8, O10, O11, O13, O14, O15, O16, kCellCount };

struct CMemoryCell {
    const char* m_pszCell;
    int m_nWidth;
    COLORREF m_crFill;
    const char* m_pszText;
    const char* m_pszAddress;
};

const CMemoryCell kCells[kCellCount] = {
    {"o3", 4, kWhite, " ...", "00411A10"},
    {"o4", 4, kWhite, " push EAX", "00411A2E"},
    {"o5", 5, kWhite, " lea EAX, start", "00411A2F"},
    {"o6", 5, kWhite, " mov [EAX], EBX", "00411A35"},
    {"o7", 3, kWhite, " pop EAX", "00411A37"},
    {"o8", 4, kWhite, " ...", "00411A38"},
    {"o10", 4, kYellow, " ...", "0044E0C8"},
    {"o11", 4, kYellow, " ...", "00457600"},
    {"o13", 4, kYellow, " ...", "0012FE08"},
    {"o14", 4, kYellow, " ...", "0012FE0C"},
    {"o15", 4, kYellow, " ...", "0012FE10"},
    {"o16", 4, kWhite, " ...", "0012FE14"},
};

CPlacement CellPlace(int cell)
{
    const CMemoryCell& c = kCells[cell];
    return MemoryCellPlace(c.m_pszCell, c.m_nWidth, c.m_crFill, c.m_pszText);
}

// A box over the memory cell whose value is about to change; it starts empty.
void ShowOverCell(CStringVar& var, int cell)
{
    CPlacement place = CellPlace(cell);
    place.m_strText = "";
    var.Show(place, CBoxShape::Rectangle);
}

} // namespace

void BuildProtectedMemoryLesson()
{
    // "void main()" "{"
    AddCpuPanel();
    CCpuRegisters regs(kCells[O3].m_pszAddress);
    regs.Show();

    int cellBox[kCellCount];
    auto addCells = [&cellBox](int first, int last) {
        for (int i = first; i <= last; ++i)
            cellBox[i] = AddMemoryCell(CellPlace(i));
    };
    AddMemoryPanel();
    AddMemoryArea("P3", 6, AreaText(41, "Code"));
    addCells(O3, O8);
    AddMemoryArea("P10", 2, AreaText(41, "Data"));
    addCells(O10, O11);
    AddMemoryArea("P13", 4, AreaText(41, "Stack"));
    addCells(O13, O16);

    int addressBox[kCellCount];
    AddAddressHeading();
    for (int i = 0; i < kCellCount; ++i)
        addressBox[i] = AddAddressCell(kCells[i].m_pszCell, kCells[i].m_pszAddress);

    // A register takes the address of a cell: the dot comes from the address cell.
    auto loadAddress = [&addressBox](CStringVar& reg, int cell) {
        AssignFrom(reg, addressBox[cell], kCells[cell].m_pszAddress);
    };

    int eipLine = AddPointerLine(regs.m_eip.m_nBox, cellBox[O3]);
    int espLine = AddPointerLine(regs.m_esp.m_nBox, cellBox[O16]);

    // "start:"
    NextStepCopy();
    loadAddress(regs.m_eip, O4);
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, cellBox[O4]);
    RepeatAllObjects();

    // "    __asm push EAX"
    NextStepCopy();
    regs.SetInstruction(kCells[O4].m_pszText);
    loadAddress(regs.m_esp, O15);
    RepeatAllObjects();
    espLine = MovePointerLine(espLine, regs.m_esp.m_nBox, cellBox[O15]);
    CStringVar pushed{CString()};
    ShowOverCell(pushed, O15);
    AssignFrom(pushed, regs.m_eax.m_nBox, regs.m_eax.m_place.m_strText);
    RepeatAllObjects();
    loadAddress(regs.m_eip, O5);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, cellBox[O5]);
    RepeatAllObjects();

    // "    __asm lea EAX, start"
    NextStepCopy();
    regs.SetInstruction(kCells[O5].m_pszText);
    AssignFrom(regs.m_eax, addressBox[O4], CString("start: ") + kCells[O4].m_pszAddress);
    RepeatAllObjects();
    AddPointerLine(regs.m_eax.m_nBox, cellBox[O4]);
    loadAddress(regs.m_eip, O6);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, cellBox[O6]);
    RepeatAllObjects();

    // "    __asm mov [EAX], EBX": the code area is read-only, so the garbage never lands and the cell keeps
    // its instruction.
    NextStepCopy();
    regs.SetInstruction(kCells[O6].m_pszText);
    CStringVar overwritten{CString()};
    ShowOverCell(overwritten, O4);
    AssignFrom(overwritten, regs.m_ebx.m_nBox, kCells[O4].m_pszText);
    RepeatAllObjects();
    CPlacement message("d17");
    message.m_nWidth = 18;
    message.m_nHeight = 2;
    message.m_crText = kRed;
    message.m_crFill = kWhite;
    message.m_strText = "First-chance exception at 0x00411a35 in main.exe:0xC0000005: Access violation writing "
                        "location 0x00411a2e.";
    AddText(message, 1, 0, 5);

    // "    __asm pop EAX": the program stopped at the faulting instruction.
    NextStepCopy();

    // "}"
    NextStepCopy();

    regs.KeepOnScreen();
    pushed.m_nBox = -1;
    overwritten.m_nBox = -1;
}
