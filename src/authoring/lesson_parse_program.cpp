// A lesson's whole program: its lines, its standard input, the line each step executes, and passes of
// a loop that are written once and read as many times as the loop runs.
#include <algorithm>

#include "authoring/lesson_parser_impl.h"

namespace {
constexpr int kMaxProgramLines = 500;
constexpr int kMaxPasses = 100;
} // namespace

void CLessonParser::ParseProgram(const std::string& word)
{
    const CLessonToken& keyword = m_tokens[0];
    // A correct "end passes" that closes open passes is taken by RecordPass before it reaches
    // here, so an "end" that gets this far is wrong either way, and both branches throw.
    if (word == "end") {
        if (!TakeWord("passes"))
            FailHere("\"end\" closes passes: end passes");
        Fail(keyword, "end passes without passes N before it");
    }
    // "passes N" only sets the count and clears the stored lines. While the count is non-zero,
    // RecordPass stores each following line instead of parsing it, until "end passes" replays
    // them.
    if (word == "passes") {
        if (m_pLesson->m_program.empty())
            Fail(keyword, "passes repeat steps of a lesson that gives a program (program \"LINE\")");
        if (!m_pStep)
            Fail(keyword, "passes before the first step");
        if (m_bReplaying)
            Fail(keyword, "passes inside passes");
        // The range is 1 to kMaxPasses, so "passes 0" and "passes 101" are refused here.
        const int count = ExpectInt(1, kMaxPasses, "number of passes");
        ExpectEnd();
        m_nPasses = count;
        // Kept so that Finish can point at this line when the file or lesson ends before "end
        // passes".
        m_nPassesLine = m_nLine;
        m_passLines.clear();
        return;
    }
    // Input and program lines belong to the lesson as a whole, so they are accepted only before
    // its first step.
    if (m_pStep)
        Fail(keyword, "the lesson's " + word + " is given before its first step");
    const std::string text = ExpectText();
    ExpectEnd();
    if (word == "input") {
        if (m_pLesson->m_bInputGiven)
            Fail(keyword, "the lesson's input is already given");
        m_pLesson->m_strInput = text;
        m_pLesson->m_bInputGiven = true;
        return;
    }
    // A program statement names a single line; a text holding a line break would make one
    // statement stand for two step lines.
    if (text.find('\n') != std::string::npos)
        Fail(m_tokens[1], "one program line per program statement");
    // The size is checked before push_back, so the 500th line is accepted and the 501st is
    // refused.
    if (int(m_pLesson->m_program.size()) >= kMaxProgramLines)
        Fail(keyword, "a program has at most " + std::to_string(kMaxProgramLines) + " lines");
    m_pLesson->m_program.push_back(text);
}

// Called by ParseStep when the lesson gives a program or when a word follows "step". The failure
// message differs by whether the lesson has a program.
void CLessonParser::ParseStepLine(CLessonStep& step)
{
    if (!TakeWord("line")) {
        if (!m_pLesson->m_program.empty())
            FailHere("a lesson that gives a program points at its lines: step line N");
        FailHere("a step's code lines are texts in quotes");
    }
    if (m_pLesson->m_program.empty())
        Fail(m_tokens[m_nPos - 1], "step line N needs the lesson's program (program \"LINE\") before the first step");
    step.m_nLine = ExpectInt(1, int(m_pLesson->m_program.size()), "program line");
    ExpectEnd();
    step.m_lines.push_back(m_pLesson->m_program[size_t(step.m_nLine - 1)]);
}

// Returns true when the line was taken here. The line is either stored for later, or it is the
// "end passes" that replays the stored lines. Returns false when no passes are open or a replay is
// running, so the caller parses the line itself.
bool CLessonParser::RecordPass(const std::string& line, int lineNumber)
{
    if (m_nPasses == 0 || m_bReplaying)
        return false;
    std::vector<CLessonToken> tokens;
    std::string error;
    int column = 1;
    // Only a line of exactly the two words "end passes" closes the passes. A line the tokenizer
    // refuses is stored and reported when it is replayed.
    const bool ends = TokenizeLessonLine(line, &tokens, &error, &column) && tokens.size() == 2 &&
                      tokens[0].m_kind == CLessonToken::WORD && tokens[0].m_str == "end" &&
                      tokens[1].m_kind == CLessonToken::WORD && tokens[1].m_str == "passes";
    if (!ends) {
        m_passLines.emplace_back(line, lineNumber);
        return true;
    }
    // Every pass reads the same lines; a mistake in them is told once, from the first pass.
    const int count = m_nPasses;
    // The stored lines are moved out, and m_nPasses is zeroed and m_bReplaying set, before the
    // replay. Without this, the ParseLine calls below would store their own lines again.
    const std::vector<std::pair<std::string, int>> lines = std::move(m_passLines);
    m_nPasses = 0;
    m_passLines.clear();
    m_bReplaying = true;
    const size_t firstDiagnostic = m_pScript->m_diagnostics.size();
    for (int pass = 0; pass < count; ++pass) {
        const size_t before = m_pScript->m_diagnostics.size();
        for (const auto& [text, number] : lines)
            ParseLine(text, number);
        // Diagnostics added by the second and later passes are cut back, so each mistake is
        // reported once. With "passes 3" and one bad line, the message is added once, on pass 0.
        if (pass > 0)
            m_pScript->m_diagnostics.resize(before);
        // Any diagnostic from the first pass, a warning included, ends the replay after that pass.
        if (m_pScript->m_diagnostics.size() > firstDiagnostic && pass == 0)
            break;
    }
    m_bReplaying = false;
    // The replayed lines set m_nLine to their own numbers, so it is reset to the "end passes"
    // line.
    m_nLine = lineNumber;
    return true;
}

// Called when a new step starts and from Finish, so it records the variables as the current step
// leaves them. Entries with a negative index (refused definitions) are skipped. So are models that
// are not VAR, hidden models, and names whose m_blocks entry is true.
void CLessonParser::RecordShown()
{
    if (!m_pStep)
        return;
    m_pStep->m_shown.clear();
    for (const auto& [name, index] : m_names) {
        if (index < 0 || m_picture[size_t(index)].m_kind != COpKind::VAR || m_picture[size_t(index)].m_bHidden)
            continue;
        auto block = m_blocks.find(name);
        if (block != m_blocks.end() && block->second)
            continue;
        m_pStep->m_shown.emplace_back(name, m_picture[size_t(index)].m_strValue);
    }
}
