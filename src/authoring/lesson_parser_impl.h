// The lesson parser's state: the token cursor of the current line and a model of the step picture that
// tells which names stand for which objects, so that every reference is checked as it is read.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "authoring/lesson_lexer.h"
#include "authoring/lesson_script.h"

class CLessonParser {
public:
    CLessonParser(CLessonScript* script, const QString& folder) : m_pScript(script), m_strFolder(folder) {}
    void ParseLine(const std::string& line, int lineNumber);
    void Finish();

private:
    // What the parser knows of an object on the step picture.
    struct CObjectModel {
        COpKind m_kind;
        std::string m_strValue;   // VAR: the value; OUTPUT: the text written so far
        std::string m_strLabel;   // VAR: the label; OUTPUT: the title
        bool m_bHidden = false;
        int m_nLine = 0;          // where it was defined
    };
    struct CFail {};  // thrown after an error was recorded: the rest of the line is skipped

    // Statements.
    void ParseStatement();
    void ParseLessonHeader(const std::string& keyword);
    void ParseStep();
    // The lesson's program and input (lesson_parse_program.cpp).
    void ParseProgram(const std::string& word);
    // "line N" after step: the program line the step executes.
    void ParseStepLine(CLessonStep& step);
    // Passes of a loop: the lines between "passes N" and "end passes" are read N times.
    bool RecordPass(const std::string& line, int lineNumber);
    // Memory pictures (lesson_parse_memory.cpp): arrows, arrays, stack frames and the heap, made of the
    // shapes the other statements draw; a group name stands for all of its shapes.
    bool ParseMemory(const std::string& word, COp& op);
    void ParseArrow(COp& op);
    void ParseArray(COp& op);
    std::string ParseArea(COp& op, const char* what, COLORREF fill);
    void ParseFrame(COp& op);
    void ParseHeap(COp& op);
    void ParseNew(COp& op);
    void ParseDelete(COp& op);
    void ParseHideGroup(COp& op, const std::string& name);
    void ExpectIn(const char* what);
    void AddToFrame(int index);
    void PushOp(COp op) { m_pStep->m_ops.push_back(op); }
    int AddModel(COpKind kind, const std::string& value = std::string());
    void ClearPicture();
    // Notes the variable boxes of the step picture on the current step.
    void RecordShown();
    void ParseShape(COp& op);
    void ParseVar(COp& op);
    void ParseSet(COp& op);
    void ParseWrite(COp& op);
    void ParseOutput(COp& op);
    void ParseAttributes(COp& op, const char* allowed);
    void AddObject(COp& op, const std::string& name);
    // The name a statement defines: until the statement ends, the name still means the object it meant
    // before (so "at right(origin(a), 1)" places a new a beside the old one); if the statement fails,
    // the name is poisoned.
    void BeginDefinition(const std::string& name) { m_strDefining = name; }

    // Values.
    [[noreturn]] void Fail(const CLessonToken& at, const std::string& message);
    [[noreturn]] void FailHere(const std::string& message);
    const CLessonToken& Peek() const;
    bool AtEnd() const { return m_nPos >= m_tokens.size(); }
    const CLessonToken& Next();
    bool TakeWord(const char* word);
    bool TakePunct(char c);
    void ExpectPunct(char c);
    std::string ExpectName();
    std::string ExpectText();
    int ExpectInt(int low, int high, const char* what);
    COLORREF ExpectColor();
    std::string ExpectCell();
    CPosExpr ExpectPos(int depth = 0);
    int ExpectObject(const CLessonToken** nameToken = nullptr);
    void ExpectSize(COp& op);
    std::string ExpectValue();
    UINT ExpectPicture(const CLessonToken& at);
    std::string ValueOf(const CLessonToken& token);
    void ExpectEnd();
    CObjectModel* Model(int index) { return index >= 0 ? &m_picture[size_t(index)] : nullptr; }

    CLessonScript* m_pScript;
    QString m_strFolder;
    std::vector<CLessonToken> m_tokens;
    size_t m_nPos = 0;
    int m_nLine = 0;
    std::string m_strChapter;
    CLessonDef* m_pLesson = nullptr;
    CLessonStep* m_pStep = nullptr;
    // The step picture: one model per object; names map to picture indexes (-2: an object whose
    // statement had an error, which is accepted silently afterwards).
    std::vector<CObjectModel> m_picture;
    std::map<std::string, int> m_names;
    // While a "passes" block is read: its count, its first line and the lines recorded so far.
    int m_nPasses = 0;
    int m_nPassesLine = 0;
    std::vector<std::pair<std::string, int>> m_passLines;
    bool m_bReplaying = false;
    // Memory pictures on the step picture: the shapes of each group, the arrows' ends, which groups are
    // frames and heaps, the heap blocks (true once deleted), and the frame the current line's object is in.
    struct CArrow {
        int m_nFrom, m_nTo;
        COLORREF m_color;
    };
    void AddArrow(COp op, const std::string& name, const CArrow& arrow);
    std::map<std::string, std::vector<int>> m_groups;
    std::map<std::string, CArrow> m_arrows;
    std::map<std::string, char> m_containers;  // 'f' a frame, 'h' the heap
    std::map<std::string, bool> m_blocks;
    std::string m_strIn;
    int m_nCellSize = 24;
    std::string m_strDefining;  // the name the current line defines, or empty
};

constexpr int kPoisoned = -2;
