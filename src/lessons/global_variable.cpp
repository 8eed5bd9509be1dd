// "Global variable": inline assembly saves EAX and EBX on the stack, loads 5 into EBX and the address of
// the global x into EAX, stores EBX through that address into x and restores both registers; then the
// program prints the literal and x, which travel as dots into the output box.
#include "lessons/astream.h"
#include "lessons/lesson_builders_memory.h"
#include "lessons/memory_picture.h"

namespace {

// The code cells, top to bottom.
enum { O3, O4, O5, O6, O7, O8, O9, O10, O11, kCodeCount };

struct CCodeCell {
    const char* m_pszCell;
    int m_nWidth;
    const char* m_pszText;
    const char* m_pszAddress;
};

const CCodeCell kCode[kCodeCount] = {
    {"o3", 4, " ...", "0041B180"},
    {"o4", 4, " push EAX", "0041B19E"},
    {"o5", 5, " push EBX", "0041B19F"},
    {"o6", 5, " mov EBX, 5", "0041B1A0"},
    {"o7", 5, " lea EAX, x", "0041B1A5"},
    {"o8", 6, " mov [EAX], EBX", "0041B1AB"},
    {"o9", 4, " pop EBX", "0041B1AD"},
    {"o10", 4, " pop EAX", "0041B1AE"},
    {"o11", 4, " ...", "0041B1AF"},
};

// The data and stack cells, each a variable box: the literal, x, then the stack top to bottom.
enum { LITERAL, X, O16, O17, O18, O19, kVariableCount };

struct CVariableCell {
    const char* m_pszCell;
    int m_nWidth;
    const char* m_pszLabel;
    const char* m_pszValue;
    const char* m_pszAddress;
};

const CVariableCell kVariables[kVariableCount] = {
    {"o13", 5, "", "x is equal to ", "0044E0C8"},
    {"o14", 4, "x", "0", "00457600"},
    {"o16", 4, "", "...", "0012FE08"},
    {"o17", 4, "", "...", "0012FE0C"},
    {"o18", 4, "", "...", "0012FE10"},
    {"o19", 4, "", "...", "0012FE14"},
};

CPlacement CodePlace(int cell)
{
    const CCodeCell& c = kCode[cell];
    return MemoryCellPlace(c.m_pszCell, c.m_nWidth, kWhite, c.m_pszText);
}

CStringVar MakeVariable(int cell) { return CStringVar(CString(kVariables[cell].m_pszValue)); }

void ShowVariable(CStringVar& var, int cell)
{
    const CVariableCell& c = kVariables[cell];
    CPlacement place(c.m_pszCell);
    place.m_nWidth = c.m_nWidth;
    place.m_nHeight = 1;
    place.m_crText = kBlue;
    place.m_strText = c.m_pszLabel;
    var.Show(place, CBoxShape::Rectangle);
}

} // namespace

void BuildGlobalVariableLesson()
{
    // "#include <iostream>"
    CPlacement outputPlace("c17");
    outputPlace.m_nHeight = 2;
    astream out(outputPlace);

    // "int x;"
    NextStepCopy();
    AddCpuPanel();
    CCpuRegisters regs(kCode[O3].m_pszAddress);
    regs.Show();

    AddMemoryPanel();
    AddMemoryArea("P3", 9, AreaText(41, "Code"));
    int codeBox[kCodeCount];
    for (int i = 0; i < kCodeCount; ++i)
        codeBox[i] = AddMemoryCell(CodePlace(i));

    CStringVar literal = MakeVariable(LITERAL);
    CStringVar x = MakeVariable(X);
    CStringVar stack[4] = {MakeVariable(O16), MakeVariable(O17), MakeVariable(O18), MakeVariable(O19)};
    CStringVar* const vars[kVariableCount] = {&literal, &x, &stack[0], &stack[1], &stack[2], &stack[3]};
    AddMemoryArea("P13", 2, AreaText(42, "Data"));
    ShowVariable(literal, LITERAL);
    ShowVariable(x, X);
    AddMemoryArea("P16", 4, AreaText(41, "Stack"));
    for (int i = O16; i <= O19; ++i)
        ShowVariable(*vars[i], i);

    int codeAddress[kCodeCount];
    int varAddress[kVariableCount];
    AddAddressHeading();
    for (int i = 0; i < kCodeCount; ++i)
        codeAddress[i] = AddAddressCell(kCode[i].m_pszCell, kCode[i].m_pszAddress);
    for (int i = 0; i < kVariableCount; ++i)
        varAddress[i] = AddAddressCell(kVariables[i].m_pszCell, kVariables[i].m_pszAddress);

    // The instruction pointer takes the address of the next instruction, the stack pointer that of the
    // stack top: each value comes from its address cell.
    auto nextInstruction = [&](int cell) {
        AssignFrom(regs.m_eip, codeAddress[cell], kCode[cell].m_pszAddress);
    };
    auto stackTop = [&](int cell) { AssignFrom(regs.m_esp, varAddress[cell], kVariables[cell].m_pszAddress); };

    int eipLine = AddPointerLine(regs.m_eip.m_nBox, codeBox[O3]);
    int espLine = AddPointerLine(regs.m_esp.m_nBox, vars[O19]->m_nBox);

    // "void main()" "{"
    NextStepCopy();
    nextInstruction(O4);
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O4]);
    RepeatAllObjects();

    // "    __asm push EAX"
    NextStepCopy();
    regs.SetInstruction(kCode[O4].m_pszText);
    stackTop(O18);
    RepeatAllObjects();
    espLine = MovePointerLine(espLine, regs.m_esp.m_nBox, vars[O18]->m_nBox);
    AssignFrom(*vars[O18], regs.m_eax.m_nBox, regs.m_eax.m_place.m_strText);
    RepeatAllObjects();
    nextInstruction(O5);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O5]);
    RepeatAllObjects();

    // "    __asm push EBX"
    NextStepCopy();
    regs.SetInstruction(kCode[O5].m_pszText);
    stackTop(O17);
    RepeatAllObjects();
    espLine = MovePointerLine(espLine, regs.m_esp.m_nBox, vars[O17]->m_nBox);
    AssignFrom(*vars[O17], regs.m_ebx.m_nBox, regs.m_ebx.m_place.m_strText);
    RepeatAllObjects();
    nextInstruction(O6);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O6]);
    RepeatAllObjects();

    // "    __asm mov EBX, 5": the number comes from the instruction itself.
    NextStepCopy();
    regs.SetInstruction(kCode[O6].m_pszText);
    AssignFrom(regs.m_ebx, codeBox[O6], "5");
    RepeatAllObjects();
    nextInstruction(O7);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O7]);
    RepeatAllObjects();

    // "    __asm lea EAX, x"
    NextStepCopy();
    regs.SetInstruction(kCode[O7].m_pszText);
    AssignFrom(regs.m_eax, varAddress[X], CString("x: ") + kVariables[X].m_pszAddress);
    RepeatAllObjects();
    const int eaxLine = AddPointerLine(regs.m_eax.m_nBox, x.m_nBox);
    nextInstruction(O8);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O8]);
    RepeatAllObjects();

    // "    __asm mov [EAX], EBX": x takes whatever EBX holds.
    NextStepCopy();
    regs.SetInstruction(kCode[O8].m_pszText);
    x.m_nSource = regs.m_ebx.m_nBox;
    x = regs.m_ebx;
    RepeatAllObjects();
    nextInstruction(O9);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O9]);
    RepeatAllObjects();

    // "    __asm pop EBX": the stack cells keep their register names after the pop.
    NextStepCopy();
    regs.SetInstruction(kCode[O9].m_pszText);
    AssignFrom(regs.m_ebx, vars[O17]->m_nBox, "????????");
    RepeatAllObjects();
    stackTop(O18);
    RepeatAllObjects();
    espLine = MovePointerLine(espLine, regs.m_esp.m_nBox, vars[O18]->m_nBox);
    nextInstruction(O10);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O10]);
    RepeatAllObjects();

    // "    __asm pop EAX"
    NextStepCopy();
    regs.SetInstruction(kCode[O10].m_pszText);
    HideObject(eaxLine);
    AssignFrom(regs.m_eax, vars[O18]->m_nBox, "????????");
    RepeatAllObjects();
    stackTop(O19);
    RepeatAllObjects();
    espLine = MovePointerLine(espLine, regs.m_esp.m_nBox, vars[O19]->m_nBox);
    nextInstruction(O11);
    RepeatAllObjects();
    eipLine = MovePointerLine(eipLine, regs.m_eip.m_nBox, codeBox[O11]);
    RepeatAllObjects();

    // "    std::cout << "x is equal to ";": back in C++, the registers no longer tell anything.
    NextStepCopy();
    HideObject(eipLine);
    AssignFrom(regs.m_eip, -1, "????????");
    regs.SetInstruction("????????");
    out.m_nSourceObject = literal.m_nBox;
    out << literal;
    RepeatAllObjects();

    // "    std::cout << x;"
    NextStepCopy();
    out.m_nSourceObject = x.m_nBox;
    out << x;
    RepeatAllObjects();

    // "}": the picture of the processor and memory stays; only the output box goes.
    NextStepCopy();
    regs.KeepOnScreen();
    for (CStringVar* var : vars)
        var->m_nBox = -1;
}
