// "My first C++ program": a stack of explanations, one per line of the program; the string literal
// appears on entering main, travels to the program's output, and both vanish at the closing brace.
#include "lessons/astream.h"
#include "lessons/lesson_builders_intro.h"

namespace {

const COLORREF kExplanationGrey = RGB(128, 128, 128);

int Explain(const char* cell, int heightCells, const char* text)
{
    CPlacement place(cell);
    place.m_nWidth = 8;
    place.m_nHeight = heightCells;
    place.m_crText = RGB(0, 0, 0);
    place.m_crFill = RGB(255, 255, 255);
    place.m_strText = text;
    return AddText(place, 1, 1, 10);
}

} // namespace

void BuildFirstProgramLesson()
{
    // "// My first C++ program"
    int explanation = Explain("b4", 6,
                              "// My first C++ program\n"
                              "This is a comment.\n"
                              "Comments begin with //\n"
                              "They help people understand programs.");

    // "#include <iostream>"
    NextStepCopy();
    SetObjectColor(explanation, kExplanationGrey);
    explanation = Explain("c5", 6,
                          "#include makes the output screen available to the program. "
                          "<iostream> is a header of the standard library.");
    CPlacement outputPlace("n3");
    astream output(outputPlace);

    // "void main()"
    NextStepCopy();
    SetObjectColor(explanation, kExplanationGrey);
    explanation = Explain("d6", 8,
                          "Every program has a function named main. "
                          "Execution starts there, so main is called the program entry point.");

    // "{"
    NextStepCopy();
    SetObjectColor(explanation, kExplanationGrey);
    explanation = Explain("e7", 6,
                          "The opening brace begins execution. "
                          "Once inside, the string literal becomes visible in memory.");
    CStringVar literal(CString("Hello, world!"));
    CPlacement literalPlace("b2");
    literalPlace.m_nWidth = 7;
    literalPlace.m_crText = RGB(0, 0, 255);
    literal.Show(literalPlace, CBoxShape::Ellipse);

    // "  std::cout << "Hello, world!";"
    NextStepCopy();
    SetObjectColor(explanation, kExplanationGrey);
    explanation = Explain("f8", 7,
                          "This statement sends a string of characters to the screen. "
                          "Click again to replay the animation.");
    output.m_nSourceObject = literal.m_nBox;
    output << literal;

    // "}"
    NextStepCopy();
    SetObjectColor(explanation, kExplanationGrey);
    Explain("g9", 7, "Closing brace \"}\" ends our program.");
    // The literal, then the output, go out of scope here: their boxes are hidden.
}
