// Memory pictures of the lesson file: arrows between objects, arrays with their indices, stack frames
// that hold their locals, and the heap with its blocks. Each is made of the shapes the other statements
// draw, so the player and the painter treat them as they treat those shapes.
#include <algorithm>

#include "authoring/lesson_parser_impl.h"

namespace {

constexpr COLORREF kFrameFill = RGB(255, 255, 255);
constexpr COLORREF kHeapFill = RGB(240, 240, 240);
constexpr COLORREF kFreedColor = RGB(200, 200, 200);
constexpr int kMaxArrayElements = 64;

// Builds a position cells to the right of pos; a negative cells count places it to the left. It is
// wrapped in an OFFSET of dx and dy only when either is non-zero.
CPosExpr Shifted(const CPosExpr& pos, int cells, int dx = 0, int dy = 0)
{
    CPosExpr right;
    right.m_kind = CPosExpr::RIGHT;
    right.m_nCells = cells;
    right.m_arg = std::make_shared<CPosExpr>(pos);
    if (dx == 0 && dy == 0)
        return right;
    CPosExpr offset;
    offset.m_kind = CPosExpr::OFFSET;
    offset.m_nCells = dx;
    offset.m_nDown = dy;
    offset.m_arg = std::make_shared<CPosExpr>(right);
    return offset;
}

} // namespace

void CLessonParser::ClearPicture()
{
    m_picture.clear();
    m_names.clear();
    m_groups.clear();
    m_arrows.clear();
    m_containers.clear();
    m_blocks.clear();
}

// Records a model in the next picture slot, tagged with the current line, and returns its index.
// Callers set the op's m_nObject to the picture's size before calling, so the op and its model
// share that index.
int CLessonParser::AddModel(COpKind kind, const std::string& value)
{
    m_picture.push_back({kind, value, std::string(), false, m_nLine});
    const int index = int(m_picture.size()) - 1;
    AddToFrame(index);
    return index;
}

// Inside a frame or heap (m_strIn set), the new shape joins that container's group, so hiding or
// popping the container hides it too.
void CLessonParser::AddToFrame(int index)
{
    if (!m_strIn.empty())
        m_groups[m_strIn].push_back(index);
}

void CLessonParser::ExpectIn(const char* what)
{
    const CLessonToken& token = Peek();
    const std::string name = ExpectName();
    auto found = m_containers.find(name);
    // Containers are marked 'h' for a heap and 'f' for a frame; "a block" asks for a heap, and any
    // other what asks for a frame.
    if (found == m_containers.end() || found->second != (std::string(what) == "a block" ? 'h' : 'f'))
        Fail(token, "\"" + name + "\" is not " + (std::string(what) == "a block" ? "a heap" : "a frame") +
                        " on the picture");
    m_strIn = name;
}

bool CLessonParser::ParseMemory(const std::string& word, COp& op)
{
    // hide is handled here only when a group name follows; otherwise false leaves the word to the
    // other statements.
    if (word == "hide") {
        if (!AtEnd() && m_groups.count(Peek().m_str)) {
            ParseHideGroup(op, Next().m_str);
            return true;
        }
        return false;
    }
    if (word == "setcolor" && !AtEnd() && m_groups.count(Peek().m_str)) {
        // Every shape of an array, an arrow or a frame takes the colour.
        const std::vector<int> members = m_groups[Next().m_str];
        op.m_crText = ExpectColor();
        ExpectEnd();
        for (int member : members) {
            op.m_nObject = member;
            PushOp(op);
        }
        return true;
    }
    if (word == "arrow")
        ParseArrow(op);
    else if (word == "array")
        ParseArray(op);
    else if (word == "frame")
        ParseFrame(op);
    else if (word == "heap")
        ParseHeap(op);
    else if (word == "new")
        ParseNew(op);
    else if (word == "delete")
        ParseDelete(op);
    else if (word == "pop") {
        const CLessonToken& token = Peek();
        const std::string name = ExpectName();
        auto found = m_containers.find(name);
        if (found == m_containers.end() || found->second != 'f')
            Fail(token, "\"" + name + "\" is not a frame on the picture");
        // pop hides a frame as hide does, but it accepts only a frame.
        ParseHideGroup(op, name);
    } else
        return false;
    return true;
}

void CLessonParser::ParseHideGroup(COp& op, const std::string& name)
{
    ExpectEnd();
    // The group's shapes go last drawn first; their names go with them.
    std::vector<int> members = m_groups[name];
    op.m_kind = COpKind::HIDE;
    std::vector<int> lines;
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        op.m_nObject = *it;
        PushOp(op);
        // A hidden model keeps its slot, so the indices of later shapes do not move.
        m_picture[size_t(*it)].m_bHidden = true;
        if (m_picture[size_t(*it)].m_kind == COpKind::LINE)
            lines.push_back(*it);
    }
    // A wiped line leaves the background's colour where it crossed a filled box: what lies under it
    // is painted again.
    op.m_kind = COpKind::REPAINT_UNDER;
    for (int line : lines) {
        op.m_nObject = line;
        PushOp(op);
    }
    // Every name that points at one of the group's shapes is removed, such as an array's element
    // names; the group's own name is erased below.
    for (auto it = m_names.begin(); it != m_names.end();) {
        const bool member = std::find(members.begin(), members.end(), it->second) != members.end();
        it = member && it->first != name ? m_names.erase(it) : std::next(it);
    }
    // Groups inside the frame (arrays, arrows) go with it.
    for (auto it = m_groups.begin(); it != m_groups.end();) {
        // A group counts as inside when its first shape is one of this group's shapes; its arrow,
        // container and block records go with it.
        const bool inside = it->first != name && !it->second.empty() &&
                            std::find(members.begin(), members.end(), it->second.front()) != members.end();
        if (inside) {
            m_arrows.erase(it->first);
            m_containers.erase(it->first);
            m_blocks.erase(it->first);
        }
        it = inside ? m_groups.erase(it) : std::next(it);
    }
    m_names.erase(name);
    m_groups.erase(name);
    m_arrows.erase(name);
    m_containers.erase(name);
}

void CLessonParser::ParseArrow(COp& op)
{
    const std::string name = ExpectName();
    if (!TakeWord("from"))
        FailHere("an arrow goes from an object to an object: arrow NAME from OBJECT to OBJECT");
    const int from = ExpectObject();
    if (!TakeWord("to"))
        FailHere("an arrow needs \"to OBJECT\"");
    const CLessonToken& toToken = Peek();
    const int to = ExpectObject();
    op.m_crText = RGB(0, 0, 0);
    while (!AtEnd()) {
        if (TakeWord("color"))
            op.m_crText = ExpectColor();
        else if (TakeWord("in"))
            ExpectIn("an arrow");
        else
            break;
    }
    ExpectEnd();
    // An object that resolved to kPoisoned ends the statement with no arrow and no further
    // message.
    if (from == kPoisoned || to == kPoisoned)
        return;
    if (from == to)
        Fail(toToken, "an arrow needs two different objects");
    // Drawing an arrow again under its name points it elsewhere: the old one goes first.
    if (m_arrows.count(name)) {
        // The old arrow is hidden through a copy of op, so op keeps the new arrow's colour and
        // attributes.
        COp hide = op;
        const std::string in = m_strIn;
        ParseHideGroup(hide, name);
        m_strIn = in;
    }
    AddArrow(op, name, {from, to, op.m_crText});
}

void CLessonParser::AddArrow(COp op, const std::string& name, const CArrow& arrow)
{
    // The ARROW op takes the picture slot of the first of the three LINE models that follow it,
    // and the arrow's name points at that first line.
    op.m_kind = COpKind::ARROW;
    op.m_crText = arrow.m_color;
    op.m_nSource = arrow.m_nFrom;
    op.m_nTarget = arrow.m_nTo;
    op.m_nObject = int(m_picture.size());
    PushOp(op);
    std::vector<int>& shapes = m_groups[name];
    shapes.clear();
    for (int k = 0; k < 3; ++k)
        shapes.push_back(AddModel(COpKind::LINE));
    m_names[name] = op.m_nObject;
    m_arrows[name] = arrow;
}

void CLessonParser::ParseArray(COp& op)
{
    const std::string name = ExpectName();
    // The name stands for kPoisoned until the array's first element exists, which is recorded at
    // the end.
    m_names[name] = kPoisoned;
    ParseAttributes(op, "at width color label in");
    // A CELL position with no cell name means no position was given.
    if (op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty())
        FailHere("a position is missing: at CELL");
    if (op.m_nWidth < 1)
        FailHere("an array's cells are at least one cell wide");
    ExpectPunct('=');
    std::vector<std::string> values;
    while (!AtEnd()) {
        // The check runs before each value is taken, so the 65th value fails.
        if (int(values.size()) == kMaxArrayElements)
            FailHere("an array has at most " + std::to_string(kMaxArrayElements) + " elements");
        values.push_back(ValueOf(Next()));
    }
    if (values.empty())
        FailHere("an array needs its values: array NAME at CELL = V0 V1 ...");
    // Drawing an array again under its name replaces it (a vector that grew).
    if (m_groups.count(name) && !m_containers.count(name)) {
        COp hide = op;
        const std::string in = m_strIn;
        ParseHideGroup(hide, name);
        m_strIn = in;
    }
    std::vector<int>& shapes = m_groups[name];
    shapes.clear();
    if (!op.m_strLabel.empty()) {
        // The name in a box of its own left of the first element.
        const int cells = std::max(1, int(op.m_strLabel.size() + 2) / 3);
        COp label = op;
        label.m_kind = COpKind::RECT;
        // The box is shifted left by its own width, so its right edge meets the first element.
        label.m_at = Shifted(op.m_at, -cells);
        label.m_nWidth = cells;
        label.m_strText = op.m_strLabel;
        label.m_nObject = int(m_picture.size());
        PushOp(label);
        shapes.push_back(AddModel(COpKind::RECT));
    }
    int first = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        COp cell = op;
        cell.m_kind = COpKind::VAR;
        cell.m_bShapeBox = true;
        // Element i starts i times the element width to the right: with width 2, element 3 is 6
        // cells right of at.
        cell.m_at = Shifted(op.m_at, int(i) * op.m_nWidth);
        cell.m_strText = values[i];
        cell.m_strLabel.clear();
        cell.m_nObject = int(m_picture.size());
        PushOp(cell);
        const int index = AddModel(COpKind::VAR, values[i]);
        shapes.push_back(index);
        // Each element gets the name NAME[i], the form the lexer reads as one word.
        m_names[name + "[" + std::to_string(i) + "]"] = index;
        first = first < 0 ? index : first;

        // The index under the element, in small canvas letters.
        COp under;
        under.m_kind = COpKind::TEXT;
        under.m_loc = op.m_loc;
        // The index is moved down by m_nCellSize, and across by half the element's width times
        // m_nCellSize, less 5.
        under.m_at = Shifted(op.m_at, int(i) * op.m_nWidth, op.m_nWidth * m_nCellSize / 2 - 5, m_nCellSize);
        under.m_nWidth = 1;
        under.m_nHeight = 1;
        under.m_bSizeGiven = true;
        under.m_nCanvasFont = 1;
        under.m_crText = RGB(80, 80, 80);
        if (!m_strIn.empty()) {
            // On the frame's paper, not the canvas's.
            under.m_bFillGiven = true;
            under.m_crFill = kFrameFill;
        }
        under.m_strText = std::to_string(i);
        under.m_nObject = int(m_picture.size());
        PushOp(under);
        shapes.push_back(AddModel(COpKind::TEXT));
    }
    // The array's name points at its first element, not at its label box.
    m_names[name] = first;
}

std::string CLessonParser::ParseArea(COp& op, const char* what, COLORREF fill)
{
    const std::string name = ExpectName();
    // The name stays kPoisoned until the caller records the shape.
    m_names[name] = kPoisoned;
    ParseAttributes(op, "at size text");
    if (op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty())
        FailHere("a position is missing: at CELL");
    if (!op.m_bSizeGiven)
        FailHere(std::string(what) + " needs its size: size WxH");
    // Frames and the heap are framed, filled text boxes with a margin of 2.
    op.m_kind = COpKind::TEXT;
    op.m_nFramed = 1;
    op.m_bFillGiven = true;
    op.m_crFill = fill;
    op.m_nMargin = 2;
    return name;
}

void CLessonParser::ParseFrame(COp& op)
{
    const std::string name = ParseArea(op, "a frame", kFrameFill);
    if (op.m_strText.empty())
        FailHere("a frame needs its title in quotes");
    ExpectEnd();
    // Pushed: the title bar comes first, the whole frame opens under it on the next tick.
    std::vector<int>& shapes = m_groups[name];
    shapes.clear();
    COp bar = op;
    // The bar is a copy one cell high with the same title. Both shapes join the frame's group, and
    // the name points at the full frame.
    bar.m_nHeight = 1;
    bar.m_nObject = int(m_picture.size());
    PushOp(bar);
    shapes.push_back(AddModel(COpKind::TEXT));
    op.m_nObject = int(m_picture.size());
    PushOp(op);
    shapes.push_back(AddModel(COpKind::TEXT));
    m_names[name] = op.m_nObject;
    m_containers[name] = 'f';
}

void CLessonParser::ParseHeap(COp& op)
{
    const std::string name = ParseArea(op, "the heap", kHeapFill);
    ExpectEnd();
    if (op.m_strText.empty())
        op.m_strText = "Heap";
    op.m_nObject = int(m_picture.size());
    PushOp(op);
    // The heap's group holds only its box; blocks made with new join it through m_strIn.
    m_groups[name] = {AddModel(COpKind::TEXT)};
    m_names[name] = op.m_nObject;
    m_containers[name] = 'h';
}

void CLessonParser::ParseNew(COp& op)
{
    const std::string name = ExpectName();
    m_names[name] = kPoisoned;
    op.m_bShapeBox = true;
    ParseAttributes(op, "at width color label");
    if (op.m_at.m_kind == CPosExpr::CELL && op.m_at.m_strCell.empty())
        FailHere("a position is missing: at CELL");
    if (!TakeWord("in"))
        FailHere("a block is made in the heap: new NAME at CELL in HEAP = VALUE");
    ExpectIn("a block");  // the block belongs to the heap: hiding the heap hides it
    // Attributes are read on both sides of "in HEAP", so they may be given before or after it.
    ParseAttributes(op, "at width color label");
    ExpectPunct('=');
    const std::string value = ExpectValue();
    ExpectEnd();
    op.m_kind = COpKind::VAR;
    // Example: label p and value 5 show "p == 5". The model keeps the bare value, and the label
    // for delete.
    op.m_strText = op.m_strLabel.empty() ? value : op.m_strLabel + " == " + value;
    op.m_nObject = int(m_picture.size());
    PushOp(op);
    const int index = AddModel(COpKind::VAR, value);
    m_picture.back().m_strLabel = op.m_strLabel;
    m_names[name] = index;
    // false marks the block as live; ParseDelete sets it to true the one time it succeeds.
    m_blocks[name] = false;
}

void CLessonParser::ParseDelete(COp& op)
{
    const CLessonToken& token = Peek();
    const int index = ExpectObject();
    ExpectEnd();
    if (index == kPoisoned)
        return;
    // The block is found by the name as written in the statement, so an element name or any other
    // object fails here.
    auto block = m_blocks.find(token.m_str);
    if (block == m_blocks.end())
        Fail(token, "\"" + token.m_str + "\" is not a heap block (new NAME ... in HEAP)");
    if (block->second)
        Fail(token, "\"" + token.m_str + "\" is already deleted");
    block->second = true;
    op.m_kind = COpKind::SETCOLOR;
    op.m_nObject = index;
    op.m_crText = kFreedColor;
    PushOp(op);
    CObjectModel* model = Model(index);
    op.m_kind = COpKind::SETTEXT;
    // A block labelled p reads "p: freed" and an unlabelled one just "freed"; this text change is
    // marked as not starting a new frame.
    op.m_strText = (model->m_strLabel.empty() ? "" : model->m_strLabel + ": ") + "freed";
    op.m_bNewFrame = false;
    PushOp(op);
}
