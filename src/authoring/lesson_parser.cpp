// The lesson file's statements: course entries, steps and the scene operations of each step.
#include "authoring/lesson_parser.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "authoring/lesson_parser_impl.h"
#include "platform/safe_files.h"

namespace {

// A statement keyword paired with the kind of operation it builds.
struct CStatement {
    const char* m_pszKeyword;
    COpKind m_kind;
};

// Several keywords share a kind (array and rect, frame and heap with text, pop with hide, new with
// var, delete with setcolor). The keyword itself is passed to ParseMemory before the switch on
// kind.
const CStatement kOperations[] = {
    {"background", COpKind::BACKGROUND}, {"cellsize", COpKind::CELLSIZE}, {"text", COpKind::TEXT},
    {"rect", COpKind::RECT},             {"ellipse", COpKind::ELLIPSE},   {"line", COpKind::LINE},
    {"bitmap", COpKind::BITMAP},         {"var", COpKind::VAR},           {"set", COpKind::SET},
    {"settext", COpKind::SETTEXT},       {"setcolor", COpKind::SETCOLOR}, {"repeat", COpKind::REPEAT},
    {"hide", COpKind::HIDE},             {"move", COpKind::MOVE},         {"dot", COpKind::DOT},
    {"output", COpKind::OUTPUT},         {"write", COpKind::WRITE},       {"arrow", COpKind::ARROW},
    {"array", COpKind::RECT},            {"frame", COpKind::TEXT},        {"pop", COpKind::HIDE},
    {"heap", COpKind::TEXT},             {"new", COpKind::VAR},           {"delete", COpKind::SETCOLOR},
};

// Used as the output box's title when its statement gives no text.
const char kDefaultOutputTitle[] = "> Program Output:\n";

// Whole-entry match: with "from to lag", key "to" matches the second entry, while "t" or "lag2"
// match nothing.
bool Allowed(const char* allowed, const std::string& key)
{
    // allowed: keys separated by single spaces.
    for (const char* p = allowed; *p;) {
        const char* end = std::strchr(p, ' ');
        const size_t length = end ? size_t(end - p) : std::strlen(p);
        if (length == key.size() && key.compare(0, length, p, length) == 0)
            return true;
        // Steps past the entry and its separating space. After the last entry, p lands on the
        // terminating NUL and the loop stops.
        p += length + (end ? 1 : 0);
    }
    return false;
}

} // namespace

// Entry point for every line, including replayed passes. Lines stored by RecordPass stop here. A
// tokenizer error is reported and the line is skipped, and a line with no tokens is ignored.
void CLessonParser::ParseLine(const std::string& line, int lineNumber)
{
    if (RecordPass(line, lineNumber))
        return;
    m_nLine = lineNumber;
    m_nPos = 0;
    std::string error;
    int column = 1;
    if (!TokenizeLessonLine(line, &m_tokens, &error, &column)) {
        m_pScript->m_diagnostics.push_back({{lineNumber, column}, error, false});
        return;
    }
    if (m_tokens.empty())
        return;
    // m_strDefining names the object the statement defines. When the statement fails, that name is
    // marked kPoisoned, so later uses of it throw without a second message.
    m_strDefining.clear();
    try {
        ParseStatement();
    } catch (const CFail&) {
        if (!m_strDefining.empty())
            m_names[m_strDefining] = kPoisoned;
    }
    m_strDefining.clear();
}

void CLessonParser::ParseStatement()
{
    const CLessonToken& keyword = Next();
    if (keyword.m_kind != CLessonToken::WORD)
        Fail(keyword, "a line starts with a statement such as lesson, step or text");
    const std::string& word = keyword.m_str;
    // Header words are handled before the check for a current lesson, since "lesson" is what
    // creates one.
    if (word == "chapter" || word == "lesson" || word == "title")
        return ParseLessonHeader(word);
    if (!m_pLesson)
        Fail(keyword, "\"" + word + "\" before the first lesson line (lesson \"NAME\")");
    if (word == "step")
        return ParseStep();
    if (word == "program" || word == "input" || word == "passes" || word == "end")
        return ParseProgram(word);
    if (word == "code") {
        if (!m_pStep)
            Fail(keyword, "code before the first step");
        if (!m_pLesson->m_program.empty())
            Fail(keyword, "a lesson that gives a program shows its lines: step line N");
        m_pStep->m_lines.push_back(ExpectText());
        return ExpectEnd();
    }
    const CStatement* statement = nullptr;
    // The keywords in kOperations are distinct, so at most one entry matches.
    for (const CStatement& s : kOperations) {
        if (word == s.m_pszKeyword)
            statement = &s;
    }
    // An unknown word is reported ahead of the step check, so a misspelt operation before the
    // first step says "unknown".
    if (!statement)
        Fail(keyword, "unknown operation \"" + word + "\"");
    if (!m_pStep)
        Fail(keyword, "\"" + word + "\" before the first step");
    COp op;
    op.m_kind = statement->m_kind;
    op.m_loc = {m_nLine, keyword.m_nColumn};
    m_strIn.clear();
    // Returns true when ParseMemory has handled the whole statement; the switch below is then
    // skipped.
    if (ParseMemory(word, op))
        return;
    switch (op.m_kind) {
    case COpKind::BACKGROUND:
        op.m_crFill = ExpectColor();
        // A background is anchored at cell A0 unless an "at" attribute moves it.
        op.m_at.m_strCell = "A0";
        ParseAttributes(op, "picture at size rop");
        break;
    case COpKind::CELLSIZE:
        op.m_nCellSize = ExpectInt(4, 96, "cell size");
        // The current cell size is kept; each new lesson starts again at 24.
        m_nCellSize = op.m_nCellSize;
        break;
    case COpKind::TEXT:
    case COpKind::RECT:
    case COpKind::ELLIPSE:
    case COpKind::LINE:
    case COpKind::BITMAP:
        return ParseShape(op);
    case COpKind::VAR:
        return ParseVar(op);
    case COpKind::SET:
        return ParseSet(op);
    case COpKind::OUTPUT:
        return ParseOutput(op);
    case COpKind::WRITE:
        return ParseWrite(op);
    case COpKind::REPEAT:
        if (TakeWord("all")) {
            op.m_kind = COpKind::REPEAT_ALL;
            break;
        }
        op.m_nObject = ExpectObject();
        break;
    case COpKind::HIDE:
        op.m_nObject = ExpectObject();
        // The model is marked hidden while parsing, so a later definition of the same name raises
        // no warning and RecordShown leaves the object out.
        if (op.m_nObject >= 0)
            Model(op.m_nObject)->m_bHidden = true;
        break;
    case COpKind::SETTEXT: {
        op.m_nObject = ExpectObject();
        op.m_strText = ExpectText();
        op.m_bNewFrame = TakeWord("newframe");
        CObjectModel* model = Model(op.m_nObject);
        if (model && (model->m_kind == COpKind::BITMAP))
            Fail(keyword, "a picture has no text");
        break;
    }
    case COpKind::SETCOLOR:
        op.m_nObject = ExpectObject();
        op.m_crText = ExpectColor();
        break;
    case COpKind::MOVE: {
        const CLessonToken* name = nullptr;
        op.m_nObject = ExpectObject(&name);
        // For anything but a bitmap, a warning (true flag) is recorded and the move is still kept.
        if (Model(op.m_nObject)->m_kind != COpKind::BITMAP)
            m_pScript->m_diagnostics.push_back(
                {{m_nLine, name->m_nColumn},
                 "move animates pictures (bitmap) only: \"" + name->m_str +
                     "\" is not one; it is not animated and shows at its new place only in the step's whole picture",
                 true});
        ParseAttributes(op, "from to hops");
        // A position that is a CELL with an empty cell means "to" was not given.
        if (op.m_to.m_strCell.empty() && op.m_to.m_kind == CPosExpr::CELL)
            FailHere("move needs \"to POSITION\"");
        // A "from" position turns the move into MOVE_ALONG.
        if (!op.m_at.m_strCell.empty() || op.m_at.m_kind != CPosExpr::CELL)
            op.m_kind = COpKind::MOVE_ALONG;
        break;
    }
    case COpKind::DOT:
        // A dot has a default lag of 3 frames unless "lag N" (0 to 50) is given.
        op.m_nLag = 3;
        ParseAttributes(op, "from to lag");
        if ((op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty()) ||
            (op.m_to.m_kind == CPosExpr::CELL && op.m_to.m_strCell.empty()))
            FailHere("dot needs \"from POSITION to POSITION\"");
        break;
    default:
        break;
    }
    ExpectEnd();
    if (op.m_nObject == kPoisoned)
        return;
    m_pStep->m_ops.push_back(op);
}

// A chapter is remembered and copied into every later lesson, and a title replaces the current
// lesson's title. A lesson needs a non-empty name that no earlier lesson of the file uses.
void CLessonParser::ParseLessonHeader(const std::string& word)
{
    const std::string text = ExpectText();
    ExpectEnd();
    if (word == "chapter") {
        m_strChapter = text;
        return;
    }
    if (word == "title") {
        if (!m_pLesson)
            Fail(m_tokens[0], "title before the first lesson line (lesson \"NAME\")");
        m_pLesson->m_strTitle = text;
        return;
    }
    if (text.empty())
        Fail(m_tokens[1], "a lesson needs a name");
    for (const CLessonDef& other : m_pScript->m_lessons) {
        if (other.m_strName == text)
            Fail(m_tokens[1], "a lesson named \"" + text + "\" is already in this file (line " +
                                  std::to_string(other.m_loc.m_nLine) + ")");
    }
    // The previous lesson is finished first, so its last step's variables are recorded and any
    // passes left open or a missing step are reported.
    Finish();
    m_pScript->m_lessons.emplace_back();
    m_pLesson = &m_pScript->m_lessons.back();
    m_pLesson->m_loc = {m_nLine, m_tokens[0].m_nColumn};
    m_pLesson->m_strChapter = m_strChapter;
    m_pLesson->m_strName = text;
    // The title defaults to the lesson's name until a title line replaces it.
    m_pLesson->m_strTitle = text;
    m_pStep = nullptr;
    // Each lesson starts with an empty picture and a cell size of 24.
    ClearPicture();
    m_nCellSize = 24;
}

// The previous step's variables are recorded before this step becomes current. Quoted texts follow
// the optional "blank" and "line N". A step with no lines gets one empty line.
void CLessonParser::ParseStep()
{
    RecordShown();
    CLessonStep step;
    step.m_loc = {m_nLine, m_tokens[0].m_nColumn};
    step.m_bBlank = TakeWord("blank");
    if (!m_pLesson->m_program.empty() || (!AtEnd() && Peek().m_kind == CLessonToken::WORD))
        ParseStepLine(step);
    while (!AtEnd())
        step.m_lines.push_back(ExpectText());
    if (step.m_lines.empty())
        step.m_lines.emplace_back();
    // The picture carries over from step to step, except on a blank step and on the lesson's first
    // step.
    if (step.m_bBlank || !m_pStep)
        ClearPicture();
    m_pLesson->m_steps.push_back(step);
    // m_pStep points at the stored copy, so later operations are added to the stored step.
    m_pStep = &m_pLesson->m_steps.back();
}

// A visible object already bound to the name only triggers a warning. The name is rebound to the
// new object, and the old one stays in the picture.
void CLessonParser::AddObject(COp& op, const std::string& name)
{
    auto previous = m_names.find(name);
    if (previous != m_names.end() && previous->second >= 0 && !Model(previous->second)->m_bHidden)
        m_pScript->m_diagnostics.push_back(
            {op.m_loc,
             "\"" + name + "\" already names an object on this picture (line " +
                 std::to_string(Model(previous->second)->m_nLine) +
                 "): a second one is drawn and the first stays where it is; hide it first, or use move",
             true});
    // Objects are identified by their index in m_picture.
    op.m_nObject = int(m_picture.size());
    // The value and label start empty; ParseVar and ParseOutput fill them through
    // m_picture.back().
    m_picture.push_back({op.m_kind, std::string(), std::string(), false, m_nLine});
    m_names[name] = op.m_nObject;
    m_pStep->m_ops.push_back(op);
    AddToFrame(op.m_nObject);
    // The name no longer stands for an array, an arrow, a frame or the heap.
    m_groups.erase(name);
    m_arrows.erase(name);
    m_containers.erase(name);
}

void CLessonParser::ParseShape(COp& op)
{
    const std::string name = ExpectName();
    BeginDefinition(name);
    // Each kind accepts its own attributes; a word outside its list stops the attribute loop and
    // is then refused by ExpectEnd.
    if (op.m_kind == COpKind::TEXT)
        ParseAttributes(op, "at size color fill framed canvasfont margin text in");
    else if (op.m_kind == COpKind::LINE)
        ParseAttributes(op, "from to color text");
    else if (op.m_kind == COpKind::BITMAP)
        ParseAttributes(op, "at picture rop");
    else
        ParseAttributes(op, "at width color text in");
    if (op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty())
        FailHere(op.m_kind == COpKind::LINE ? "a line needs \"from POSITION\"" : "a position is missing: at CELL");
    if (op.m_kind == COpKind::LINE && op.m_to.m_kind == CPosExpr::CELL && op.m_to.m_strCell.empty())
        FailHere("a line needs \"to POSITION\"");
    // A picture number of 0 is treated as no picture.
    if (op.m_kind == COpKind::BITMAP && op.m_nPicture == 0)
        FailHere("a bitmap needs \"picture NUMBER\" or picture \"FILE.png\"");
    ExpectEnd();
    AddObject(op, name);
}

// The shape word "box" or "ellipse" is required. With a label, the shown text is the label, then "
// == ", then the value: label "x" and value 5 show "x == 5".
void CLessonParser::ParseVar(COp& op)
{
    const std::string name = ExpectName();
    BeginDefinition(name);
    if (TakeWord("box"))
        op.m_bShapeBox = true;
    else if (!TakeWord("ellipse"))
        FailHere("a variable is shown as a box or an ellipse: var NAME box|ellipse at CELL ... = VALUE");
    ParseAttributes(op, "at width color label source in");
    if (op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty())
        FailHere("a position is missing: at CELL");
    ExpectPunct('=');
    const std::string value = ExpectValue();
    ExpectEnd();
    op.m_strText = op.m_strLabel.empty() ? value : op.m_strLabel + " == " + value;
    AddObject(op, name);
    m_picture.back().m_strValue = value;
    m_picture.back().m_strLabel = op.m_strLabel;
}

// The model's value changes while parsing, so later values and set statements read the new value,
// and the text is rebuilt with the label.
void CLessonParser::ParseSet(COp& op)
{
    const CLessonToken* name = nullptr;
    op.m_nObject = ExpectObject(&name);
    if (op.m_nObject >= 0 && Model(op.m_nObject)->m_kind != COpKind::VAR)
        Fail(*name, "\"" + name->m_str + "\" is not a variable");
    ExpectPunct('=');
    const std::string value = ExpectValue();
    ParseAttributes(op, "source");
    ExpectEnd();
    if (op.m_nObject == kPoisoned)
        return;
    CObjectModel* model = Model(op.m_nObject);
    model->m_strValue = value;
    op.m_strText = model->m_strLabel.empty() ? value : model->m_strLabel + " == " + value;
    m_pStep->m_ops.push_back(op);
}

// With no text given, the default title is shown with a trailing "_". A given text is shown as it
// is. In both cases the title is stored as the label, which write puts in front of the written
// lines.
void CLessonParser::ParseOutput(COp& op)
{
    const std::string name = ExpectName();
    BeginDefinition(name);
    op.m_nWidth = 7;
    ParseAttributes(op, "at size text");
    if (op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty())
        FailHere("a position is missing: at CELL");
    const std::string title = op.m_strText.empty() ? kDefaultOutputTitle : op.m_strText;
    op.m_strText = op.m_strText.empty() ? title + "_" : title;
    ExpectEnd();
    AddObject(op, name);
    m_picture.back().m_strLabel = title;
}

// The value is appended to the box's buffer and copied into the lesson's output. The shown text is
// the label, the buffer and a trailing "_".
void CLessonParser::ParseWrite(COp& op)
{
    const CLessonToken* name = nullptr;
    op.m_nObject = ExpectObject(&name);
    if (op.m_nObject >= 0 && Model(op.m_nObject)->m_kind != COpKind::OUTPUT)
        Fail(*name, "\"" + name->m_str + "\" is not an output box");
    const std::string value = ExpectValue();
    ParseAttributes(op, "source");
    ExpectEnd();
    if (op.m_nObject == kPoisoned)
        return;
    // The box keeps at most five line breaks: the oldest line scrolls away.
    std::string& buffer = Model(op.m_nObject)->m_strValue;
    buffer += value;
    size_t breaks = 0;
    for (char c : buffer)
        breaks += c == '\n';
    // One write drops only the text up to and including the first break.
    if (breaks > 5)
        buffer.erase(0, buffer.find('\n') + 1);
    m_pLesson->m_strOutput = buffer;
    // Writing just a line break sets the source to -1.
    if (value == "\n")
        op.m_nSource = -1;
    op.m_strText = Model(op.m_nObject)->m_strLabel + buffer + "_";
    m_pStep->m_ops.push_back(op);
}

// Attributes may come in any order, and all but a text may repeat, a later one replacing the
// earlier. The loop stops, without consuming, at the first token the list does not allow, so the
// caller's ExpectEnd reports it.
void CLessonParser::ParseAttributes(COp& op, const char* allowed)
{
    while (!AtEnd()) {
        const CLessonToken& token = Peek();
        if (token.m_kind == CLessonToken::TEXT && Allowed(allowed, "text")) {
            if (!op.m_strText.empty())
                Fail(token, "only one text may be given");
            op.m_strText = Next().m_str;
            continue;
        }
        if (token.m_kind != CLessonToken::WORD)
            return;
        const std::string key = token.m_str;
        // "from" names a source object when the list allows "source"; otherwise it sets the same
        // position as "at".
        const bool source = key == "from" && Allowed(allowed, "source");
        if (!source && !Allowed(allowed, key))
            return;
        ++m_nPos;
        if (source) {
            op.m_nSource = ExpectObject();
        } else if (key == "at" || key == "from") {
            op.m_at = ExpectPos();
        } else if (key == "to") {
            op.m_to = ExpectPos();
        } else if (key == "size") {
            ExpectSize(op);
        } else if (key == "width") {
            op.m_nWidth = ExpectInt(0, 100, "width in cells");
        } else if (key == "color") {
            op.m_crText = ExpectColor();
        } else if (key == "fill") {
            op.m_crFill = ExpectColor();
            op.m_bFillGiven = true;
        } else if (key == "framed") {
            op.m_nFramed = 1;
        } else if (key == "canvasfont") {
            op.m_nCanvasFont = 1;
        } else if (key == "margin") {
            op.m_nMargin = ExpectInt(0, 50, "margin in pixels");
        } else if (key == "label") {
            op.m_strLabel = ExpectText();
        } else if (key == "hops") {
            op.m_nHops = ExpectInt(0, 500, "number of hops");
        } else if (key == "lag") {
            op.m_nLag = ExpectInt(0, 50, "lag in frames");
        } else if (key == "picture") {
            op.m_nPicture = int(ExpectPicture(token));
        } else if (key == "in") {
            ExpectIn("an object");
        } else if (key == "rop") {
            if (TakeWord("copy"))
                op.m_dwRop = SRCCOPY;
            else if (TakeWord("and"))
                op.m_dwRop = SRCAND;
            else
                FailHere("rop is copy or and");
        }
    }
}

// Called when a new lesson starts and after the file's last line.
void CLessonParser::Finish()
{
    RecordShown();
    if (m_nPasses > 0) {
        m_pScript->m_diagnostics.push_back({{m_nPassesLine, 1}, "passes without \"end passes\"", false});
        m_nPasses = 0;
        m_passLines.clear();
    }
    if (m_pLesson && m_pLesson->m_steps.empty())
        m_pScript->m_diagnostics.push_back({m_pLesson->m_loc, "lesson \"" + m_pLesson->m_strName + "\" has no steps", false});
}

// The file is split into lines, numbered from 1. Because the loop runs while start <= size, an
// empty text or a text ending in a line break also passes one final empty line, which ParseLine
// ignores as having no tokens.
CLessonScript ParseLessonText(const std::string& text, const QString& path, const QString& folder)
{
    CLessonScript script;
    script.m_strPath = path.toStdString();
    CLessonParser parser(&script, folder);
    // Editors that mark UTF-8 files begin them with a byte order mark.
    size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    int lineNumber = 1;
    // Lines end in LF, CR LF or a CR alone.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        parser.ParseLine(text.substr(start, end - start), lineNumber++);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    parser.Finish();
    // The "no lesson" error is added only when no other error has been reported.
    if (script.m_lessons.empty() && !script.HasErrors())
        script.m_diagnostics.push_back({{1, 1}, "the file holds no lesson (a lesson starts with lesson \"NAME\")", false});
    return script;
}

CLessonScript ParseLessonFile(const QString& path)
{
    // Looked at before it is read and read with a bound, as documents are: a FIFO, a device or a file
    // that grows while it is read is refused instead of blocking or filling the memory.
    QByteArray bytes;
    QString error;
    if (!ReadDocumentBytes(QFile::encodeName(path), &bytes, &error, kMaxLessonFileBytes)) {
        CLessonScript failed;
        failed.m_strPath = path.toStdString();
        failed.m_diagnostics.push_back({{0, 0}, error.toStdString(), false});
        return failed;
    }
    // Picture files named in the lesson are loaded from the folder that holds the lesson file.
    return ParseLessonText(bytes.toStdString(), path, QFileInfo(path).absolutePath());
}

std::string FormatDiagnostic(const CLessonScript& script, const CDiagnostic& d)
{
    // Gives "path:line:column: message", with "warning: " before the message for warnings, such as
    // "a.lesson:3:5: warning: ...".
    return script.m_strPath + ":" + std::to_string(d.m_loc.m_nLine) + ":" + std::to_string(d.m_loc.m_nColumn) +
           ": " + (d.m_bWarning ? "warning: " : "") + d.m_strMessage;
}

std::string FormatDiagnostics(const CLessonScript& script)
{
    std::string text;
    for (const CDiagnostic& d : script.m_diagnostics)
        text += FormatDiagnostic(script, d) + "\n";
    return text;
}
