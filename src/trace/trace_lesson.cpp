// Laying a traced run out as lesson-file text, one step per executed line, each step a change of picture.
#include "trace/trace_lesson.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace trace {

namespace {

// The canvas is 33 cells by 19: the stack on the left, globals and the heap on the right, output below.
constexpr int kStackColumn = 1;   // B
constexpr int kStackWidth = 16;
constexpr int kStackTop = 2;
constexpr int kStackBottom = 14;  // the last row a frame may use
constexpr int kRightColumn = 18;  // S
constexpr int kRightWidth = 14;
constexpr int kRightBottom = 14;
constexpr int kMaxCells = 8;      // elements of an array drawn
constexpr int kBoxWidth = 8;      // cells of a variable's box: "name == value"
constexpr const char* kReturnedBox = "returned";
constexpr int kPointerWidth = 5;  // cells of a pointer's box in a frame: "p == &a"

QString Cell(int column, int row)
{
    QString letters;
    for (int c = column;; c = c / 26 - 1) {
        letters.prepend(QChar('A' + c % 26));
        if (c < 26) break;
    }
    return letters + QString::number(row);
}

QString Quote(QString text)
{
    text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\t', "    ");
    text.remove(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b-\\x1f\\x7f]")));
    return '"' + text + '"';
}

QString Short(const QString& text, int max = 24)
{
    return text.size() <= max ? text : text.left(max - 3) + QStringLiteral("...");
}

QString Ident(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return text;
}

// One object of a step's picture: the statement that makes it, its value (changed with `set`), and what
// removes it.
struct Item {
    enum class Kind { Frame, Box, Array, Heap, Block, Arrow, Text };
    Item() = default;
    Item(Kind k, QString m) : kind(k), make(std::move(m)) {}
    Kind kind = Kind::Text;
    QString make;                 // the statement without its value
    QString value;                // ` = V` for boxes and blocks, the element values for arrays
    QStringList cells;            // an array's element values
    QString from;                 // the object a dot travels from when it is made
    QString frame;                // the frame it belongs to
    bool freed = false;
    int order = 0;
};

struct Picture {
    std::map<QString, Item> items;
    std::vector<QString> order;   // names in the order they are made
    QHash<std::uint64_t, QString> at;  // address -> the object that shows it
    std::vector<std::pair<QString, std::pair<std::uint64_t, bool>>> pointers;  // box -> target, is it a reference
    std::map<QString, QString> labels;        // object -> what the program calls it ("a", "s.x", "v[2]")
    std::map<QString, QString> pointerTexts;  // a pointer's or reference's box -> its value as read

    void Add(const QString& name, Item item)
    {
        item.order = int(order.size());
        order.push_back(name);
        items[name] = std::move(item);
    }
};

QString ValueText(const Value& v)
{
    if (v.unset) return QStringLiteral("?");
    switch (v.kind) {
    case Value::Kind::Pointer:
        return v.text == QLatin1String("nullptr") ? v.text : (v.text.startsWith('"') ? v.text : QString());
    case Value::Kind::Struct: {
        QStringList parts;
        for (const Value& m : v.items) parts << m.name + QLatin1Char('=') + ValueText(m);
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case Value::Kind::Array:
    case Value::Kind::Vector: {
        QStringList parts;
        for (const Value& m : v.items) parts << ValueText(m);
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    default:
        return v.text;
    }
}

int Width(const QString& text) { return std::clamp(int(text.size() + 2) / 2 + 1, 2, 12); }

class Layout {
public:
    explicit Layout(Picture& p) : m_p(p) {}

    // Lays out one variable from `row` in `column`; returns the rows it took.
    int Var(const Value& v, const QString& name, const QString& frame, int column, int row, int width, int depth = 0,
            const QString& owner = QString())
    {
        const QString in = frame.isEmpty() ? QString() : QStringLiteral(" in ") + frame;
        const QString label = Short(v.name, 12);
        const QString called = owner.isEmpty() ? v.name : owner + QLatin1Char('.') + v.name;
        m_p.labels[name] = called;
        if (v.kind == Value::Kind::Struct && !v.items.empty() && depth < 3) {
            Item head{Item::Kind::Text, QStringLiteral("rect %1 at %2 width %3 color blue %4%5")
                                           .arg(name, Cell(column, row)).arg(std::min(width, kBoxWidth))
                                           .arg(Quote(label + QStringLiteral(" : ") + Short(v.type, 16)), in)};
            head.frame = frame;
            m_p.Add(name, head);
            Owns(v, name, depth);
            int rows = 1;
            for (const Value& m : v.items)
                rows += Var(m, name + QLatin1Char('_') + Ident(m.name), frame, column + 1, row + rows, width - 1, depth + 1,
                            called);
            return rows;
        }
        if ((v.kind == Value::Kind::Array || v.kind == Value::Kind::Vector) && !v.items.empty() && !v.unset) {
            QStringList cells;
            int cellWidth = 1;
            for (const Value& e : v.items) {
                cells << Short(ValueText(e), 10);
                cellWidth = std::max(cellWidth, Width(cells.last()) - 1);
            }
            const int count = v.count > 0 ? v.count : int(cells.size());
            QString title = label;
            if (v.kind == Value::Kind::Vector) title += QStringLiteral(" (size %1)").arg(count);
            // The label takes a box of its own left of the elements.
            const int labelCells = std::max(1, int(title.size() + 2) / 3);
            const int fit = std::max(1, (width - labelCells) / cellWidth);
            if (cells.size() > std::min(fit, kMaxCells)) cells = cells.mid(0, std::min(fit, kMaxCells));
            QStringList quoted;
            for (const QString& c : cells) quoted << Quote(c);
            Item item{Item::Kind::Array, QStringLiteral("array %1 at %2 width %3 color blue label %4%5")
                                             .arg(name, Cell(column + labelCells, row)).arg(cellWidth).arg(Quote(title), in)};
            item.cells = quoted;
            item.frame = frame;
            m_p.Add(name, item);
            for (int i = 0; i < int(cells.size()) && i < int(v.items.size()); ++i) {
                if (v.items[i].address) m_p.at.insert(v.items[i].address, QStringLiteral("%1[%2]").arg(name).arg(i));
                m_p.labels[QStringLiteral("%1[%2]").arg(name).arg(i)] = QStringLiteral("%1[%2]").arg(called).arg(i);
            }
            if (v.address && !m_p.at.contains(v.address)) m_p.at.insert(v.address, name + QStringLiteral("[0]"));
            return 2;
        }
        QString text = ValueText(v);
        if (v.kind == Value::Kind::Vector || v.kind == Value::Kind::Array)
            text = v.unset ? QStringLiteral("?") : QStringLiteral("{} (size 0)");
        const bool pointing = v.kind == Value::Kind::Pointer || v.kind == Value::Kind::Reference;
        if (pointing && !frame.isEmpty() && width >= kBoxWidth + 1 + kPointerWidth) {
            // A pointer or reference in a frame stands right of the other variables, so that its arrow runs
            // through the free column between them to what it reaches, never along the boxes' edges.
            column += kBoxWidth + 1;
            width = kPointerWidth;
        }
        width = std::min(width, kBoxWidth);
        Item item{Item::Kind::Box, QStringLiteral("var %1 box at %2 width %3 color %4 label %5%6")
                                       .arg(name, Cell(column, row)).arg(width)
                                       .arg(QStringLiteral("blue"), Quote(label), in)};
        item.value = Quote(Short(text, 3 * width - 6));
        item.frame = frame;
        m_p.Add(name, item);
        Owns(v, name, depth);
        if ((v.kind == Value::Kind::Pointer && v.target && !v.unset && !v.text.startsWith('"'))
            || (v.kind == Value::Kind::Reference && v.target))
            m_p.pointers.push_back({name, {v.target, v.kind == Value::Kind::Reference}});
        if (pointing && text.isEmpty())
            m_p.pointerTexts[name] = v.text;
        return 1;
    }

    // Rows a variable takes.
    static int Rows(const Value& v, int depth = 0)
    {
        if (v.kind == Value::Kind::Struct && !v.items.empty() && depth < 3) {
            int rows = 1;
            for (const Value& m : v.items) rows += Rows(m, depth + 1);
            return rows;
        }
        if ((v.kind == Value::Kind::Array || v.kind == Value::Kind::Vector) && !v.items.empty() && !v.unset) return 2;
        return 1;
    }

private:
    // Records the object that shows the variable's address. A reference has no place of its own (its
    // address is its referent's), and a struct keeps its address from its first member, so that an arrow
    // to the struct reaches the whole.
    void Owns(const Value& v, const QString& name, int depth)
    {
        if (v.address && v.kind != Value::Kind::Reference && (depth == 0 || !m_p.at.contains(v.address)))
            m_p.at.insert(v.address, name);
    }

    Picture& m_p;
};

// Where each variable of a function goes in its frame, the same at every step: rows in the order the
// variables first appear, each as tall as the variable ever gets, so that boxes never move.
struct Slots {
    std::map<QString, std::vector<std::pair<QString, int>>> rows;

    void Add(const State& s)
    {
        for (const Frame& f : s.frames) {
            auto& list = rows[f.function];
            for (const Value& v : f.vars) {
                const int h = Layout::Rows(v);
                auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == v.name; });
                if (it == list.end()) list.push_back({v.name, h});
                else it->second = std::max(it->second, h);
            }
        }
    }
    int Offset(const QString& function, const QString& name) const
    {
        int offset = 0;
        for (const auto& [n, h] : rows.at(function)) {
            if (n == name) return offset;
            offset += h;
        }
        return offset;
    }
    int Height(const QString& function) const
    {
        int h = 2;
        for (const auto& e : rows.at(function)) h += e.second;
        return h;
    }
};

QString FrameTitle(const Frame& f)
{
    QString args;
    for (const Value& v : f.vars) {
        if (!v.argument) continue;
        // A pointer or a reference shows as its arrow, not as a value: the title names it alone.
        const QString value = ValueText(v);
        args += (args.isEmpty() ? QString() : QStringLiteral(", ")) + v.name +
                (value.isEmpty() ? QString() : QLatin1Char('=') + Short(value, 8));
    }
    QString name = f.function.section('(', 0, 0);
    return Short(name + '(' + args + ')', 40);
}

// The caller's variables passed to `callee` on the caller's line, by argument position ("" where an
// argument is not a plain variable name).
QStringList PassedNames(const QString& callerLine, const QString& callee)
{
    QString name = callee.section('(', 0, 0);
    name = name.mid(name.lastIndexOf(QLatin1String("::")) + (name.contains(QLatin1String("::")) ? 2 : 0));
    const int at = callerLine.indexOf(QRegularExpression(QStringLiteral("\\b%1\\s*\\(").arg(QRegularExpression::escape(name))));
    if (name.isEmpty() || at < 0) return {};
    QStringList args{QString()};
    int depth = 0;
    for (int i = callerLine.indexOf('(', at) + 1; i < callerLine.size(); ++i) {
        const QChar c = callerLine[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) break;
        }
        if (c == ',' && depth == 0) args << QString();
        else args.last() += c;
    }
    static const QRegularExpression plain(QStringLiteral("^\\s*&?\\s*([A-Za-z_]\\w*)\\s*$"));
    for (QString& a : args) {
        const QRegularExpressionMatch m = plain.match(a);
        a = m.hasMatch() ? m.captured(1) : QString();
    }
    return args;
}

// What the layout keeps across steps about heap blocks: the most blocks at once, each block's type once a
// pointer showed it, and its last contents (a freed block shows what it held).
struct HeapMemory {
    int most = 0;
    std::map<int, QString> types;
    std::map<int, QString> last;
};

// The picture of state `s`. `returned` (a call and its value, "fact(1) == 1") shows in the innermost frame's
// last row: a value returned into the middle of an expression, which no variable receives.
Picture Draw(const State& s, const Slots& places, HeapMemory& heapMemory, const QStringList& source,
             const QString& returned = QString())
{
    const bool withHeap = heapMemory.most > 0;
    Picture p;
    Layout layout(p);
    p.Add(QStringLiteral("out"), {Item::Kind::Text, QStringLiteral("output out at B16 size 20x3")});

    // The stack: the outermost shown frame on top, the innermost at the bottom; frames that do not fit are
    // counted above.
    const int total = std::max(s.depth, int(s.frames.size()));
    std::vector<int> heights;
    int used = 0;
    int shown = 0;
    for (const Frame& f : s.frames) {
        const int h = places.Height(f.function);
        if (shown > 0 && used + h > kStackBottom - kStackTop) break;
        heights.push_back(h);
        used += h;
        ++shown;
    }
    int row = kStackTop;
    if (total > shown) {
        p.Add(QStringLiteral("above"), {Item::Kind::Text, QStringLiteral("text above at %1 size %2x1 color black fill green %3")
                                                              .arg(Cell(kStackColumn, row)).arg(kStackWidth)
                                                              .arg(Quote(QStringLiteral("%1 more above").arg(total - shown)))});
        ++row;
    }
    for (int i = shown - 1; i >= 0; --i) {
        const Frame& f = s.frames[i];
        const int level = total - 1 - i;  // 0 for main
        const QString name = QStringLiteral("f%1").arg(level);
        p.Add(name, {Item::Kind::Frame, QStringLiteral("frame %1 at %2 size %3x%4 %5")
                                            .arg(name, Cell(kStackColumn, row)).arg(kStackWidth).arg(heights[i])
                                            .arg(Quote(FrameTitle(f)))});
        // Arguments passed as a caller's variable get a dot from it when the frame is pushed.
        QStringList passed;
        if (i + 1 < shown && s.frames[i + 1].line >= 1 && s.frames[i + 1].line <= source.size())
            passed = PassedNames(source[s.frames[i + 1].line - 1], f.function);
        int argument = 0;
        for (const Value& v : f.vars) {
            const QString var = name + QLatin1Char('_') + Ident(v.name);
            layout.Var(v, var, name, kStackColumn + 1, row + 1 + places.Offset(f.function, v.name), kStackWidth - 2);
            if (!v.argument || v.name == QLatin1String("this")) continue;
            const QString from = argument < passed.size() && !passed[argument].isEmpty()
                                     ? QStringLiteral("f%1_%2").arg(level - 1).arg(passed[argument]) : QString();
            ++argument;
            auto it = p.items.find(var);
            if (!from.isEmpty() && it != p.items.end() && it->second.kind == Item::Kind::Box && p.items.count(from))
                it->second.from = from;
        }
        if (i == 0 && !returned.isEmpty()) {
            Item item{Item::Kind::Box, QStringLiteral("var %1 box at %2 width %3 color blue in %4")
                                           .arg(QString::fromLatin1(kReturnedBox), Cell(kStackColumn + 1, row + heights[i] - 1))
                                           .arg(kBoxWidth + 2).arg(name)};
            item.value = Quote(Short(returned, 3 * (kBoxWidth + 2) - 6));
            item.frame = name;
            p.Add(QString::fromLatin1(kReturnedBox), item);
        }
        row += heights[i];
    }

    // Globals and statics, then the heap, on the right.
    int right = kStackTop;
    if (!s.globals.empty()) {
        p.Add(QStringLiteral("globals"), {Item::Kind::Text, QStringLiteral("text globals at %1 size %2x1 color black fill green \"Globals\"")
                                                                .arg(Cell(kRightColumn, right)).arg(kRightWidth)});
        ++right;
        for (const Value& v : s.globals) {
            if (right + Layout::Rows(v) > kRightBottom) break;
            right += layout.Var(v, QStringLiteral("g_") + Ident(v.name), {}, kRightColumn, right, kRightWidth);
        }
        ++right;
    }
    if (withHeap && right < kRightBottom) {
        const int h = std::max(2, std::min(kRightBottom - right, heapMemory.most + 1));
        p.Add(QStringLiteral("heap"), {Item::Kind::Heap, QStringLiteral("heap heap at %1 size %2x%3 \"Heap\"")
                                                             .arg(Cell(kRightColumn, right)).arg(kRightWidth).arg(h)});
        int shownBlocks = 0;
        for (int i = 0; i < int(s.heap.size()) && shownBlocks < h - 1; ++i) {
            const Block& b = s.heap[i];
            const QString name = QStringLiteral("h%1").arg(i);
            Item item{Item::Kind::Block, QStringLiteral("new %1 at %2 in heap width %3 color blue label %4")
                                             .arg(name, Cell(kRightColumn + 1, right + 1 + shownBlocks)).arg(kRightWidth - 2)
                                             .arg(Quote(heapMemory.types.count(i) ? Short(heapMemory.types[i], 12)
                                                                                  : QStringLiteral("%1 bytes").arg(b.size)))};
            if (b.hasValue && !b.freed) heapMemory.last[i] = Short(ValueText(b.value), 30);
            item.value = Quote(heapMemory.last.count(i) ? heapMemory.last[i] : QStringLiteral("?"));
            item.freed = b.freed;
            p.Add(name, item);
            p.at.insert(b.address, name);
            if (b.hasValue) p.at.insert(b.value.address ? b.value.address : b.address, name);
            if (b.hasValue && b.value.kind == Value::Kind::Array && !b.value.items.empty())
                for (const Value& e : b.value.items)
                    if (e.address && !p.at.contains(e.address)) p.at.insert(e.address, name);
            ++shownBlocks;
        }
    }

    // Arrows from pointers and references to what they reach; red to a freed block.
    for (const auto& [box, target] : p.pointers) {
        const QString to = p.at.value(target.first);
        const auto it = p.items.find(to.section('[', 0, 0));
        const bool freed = it != p.items.end() && it->second.freed;
        // A pointer's box also says in words what it points at: a variable by its name, a block on the heap
        // (dangling once the block is freed), or else the address itself. A reference whose value has no
        // short text (a struct) names what it refers to.
        if (p.pointerTexts.count(box)) {
            QString says = p.pointerTexts[box];
            if (freed)
                says = QStringLiteral("dangling");
            else if (it != p.items.end() && it->second.kind == Item::Kind::Block)
                says = QStringLiteral("heap");
            else if (p.labels.count(to))
                says = (target.second ? QString() : QStringLiteral("&")) + p.labels[to];
            p.items[box].value = Quote(Short(says, 3 * kPointerWidth - 6));
        }
        if (to.isEmpty() || to == box) continue;
        const QString name = QStringLiteral("to_") + box;
        Item arrow{Item::Kind::Arrow, QStringLiteral("arrow %1 from %2 to %3 color %4")
                                          .arg(name, box, to, freed ? QStringLiteral("red") : QStringLiteral("black"))};
        arrow.frame = p.items[box].frame;
        if (!arrow.frame.isEmpty()) arrow.make += QStringLiteral(" in ") + arrow.frame;
        p.Add(name, arrow);
    }
    return p;
}

// The console as the program's user saw it after `state`: output, and each line of input echoed when the
// program started to read it.
class Console {
public:
    explicit Console(const QByteArray& input) : m_input(input) {}

    void Add(const State& s)
    {
        m_text += s.output;
        const int used = std::min<int>(s.inputUsed, int(m_input.size()));
        if (used > m_echoed) {
            int end = int(m_input.indexOf('\n', used - 1));
            end = end < 0 ? int(m_input.size()) : end + 1;
            QString echoed = QString::fromUtf8(m_input.mid(m_echoed, end - m_echoed));
            m_text += echoed;
            m_echoed = end;
        }
    }

    // What the console gained since the last call (the output box keeps what was written before).
    QString TakeNew()
    {
        const QString added = m_text.mid(m_taken);
        m_taken = int(m_text.size());
        return added;
    }

private:
    QByteArray m_input;
    QString m_text;
    int m_echoed = 0;
    int m_taken = 0;
};

// The variable a line copies from, when the line reads `target = source...` or `T target = source...`.
QString SourceOf(const QString& line, const QString& target, const Picture& p, const QString& frame)
{
    static const QRegularExpression assign(QStringLiteral("(\\w+)\\s*(?:\\[[^\\]]*\\])?\\s*[-+*/]?=\\s*([A-Za-z_]\\w*)"));
    const QRegularExpressionMatch m = assign.match(line);
    if (!m.hasMatch()) return {};
    const QString assigned = m.captured(1);
    if (!target.endsWith(QLatin1Char('_') + assigned)) return {};
    for (const QString& candidate : {frame + QLatin1Char('_') + m.captured(2), QStringLiteral("g_") + m.captured(2)})
        if (candidate != target && p.items.count(candidate) && p.items.at(candidate).kind == Item::Kind::Box)
            return candidate;
    return {};
}

// A returned value on its way to the caller: the callee's frame it leaves and the caller's box it lands in.
struct Carry {
    QString from;
    QString to;
};

// Where the value `now` returns to, when `now` leaves a call that `next` is back from and the caller's line
// gives it to a variable (`int r = f(x);`, `r = f(x);`, `r += f(x);`) or writes it (`std::cout << f(x)`: "out").
Carry ReturnCarry(const State& now, const State& next, const QStringList& source)
{
    const int depth = std::max(now.depth, int(now.frames.size()));
    if (now.frames.size() < 2 || next.frames.empty() || next.depth != now.depth - 1
        || now.frames[1].function != next.frames[0].function)
        return {};
    const int line = now.frames[1].line;
    if (line < 1 || line > source.size()) return {};
    QString callee = now.frames[0].function.section('(', 0, 0);
    callee = callee.mid(callee.lastIndexOf(QLatin1String("::")) + (callee.contains(QLatin1String("::")) ? 2 : 0));
    if (callee.isEmpty()) return {};
    const QRegularExpression receives(QStringLiteral("(?:^|[;{])\\s*(?:[\\w:<>]+[\\s*&]+)?([A-Za-z_]\\w*)\\s*[-+*/]?=\\s*"
                                                     "(?:[\\w:]+::)?%1\\s*\\(")
                                          .arg(QRegularExpression::escape(callee)));
    const QRegularExpressionMatch m = receives.match(source[line - 1]);
    const QRegularExpression written(QStringLiteral("<<\\s*(?:[\\w:]+::)?%1\\s*\\(").arg(QRegularExpression::escape(callee)));
    if (!m.hasMatch() && written.match(source[line - 1]).hasMatch()) return {QStringLiteral("f%1").arg(depth - 1), QStringLiteral("out")};
    if (!m.hasMatch()) return {};
    return {QStringLiteral("f%1").arg(depth - 1), QStringLiteral("f%1_%2").arg(depth - 2).arg(Ident(m.captured(1)))};
}

// "f(1) == 2" when `now` leaves a call that returned 2 to the middle of an expression of the caller's (no
// variable of the caller's and no output receives it), else "".
QString ReturnedIntoExpression(const State& now, const State& next, const Carry& carry)
{
    if (!carry.to.isEmpty() || next.returned.isEmpty() || now.frames.size() < 2 || next.frames.empty()
        || next.depth != now.depth - 1 || now.frames[1].function != next.frames[0].function)
        return {};
    QStringList args;
    for (const Value& v : now.frames[0].vars)
        if (v.argument && v.name != QLatin1String("this")) args << Short(ValueText(v), 8);
    const QString call = now.frames[0].function.section('(', 0, 0).section(QStringLiteral("::"), -1);
    return QStringLiteral("%1(%2) == %3").arg(call, args.join(QStringLiteral(", ")), next.returned);
}

// The statements that turn picture `a` into picture `b`.
// A returned value written to the output takes `written` (the text the step writes), which is then empty.
QStringList Diff(const Picture& a, const Picture& b, const QString& codeLine, const Carry& carry = {},
                 QString* written = nullptr)
{
    QStringList out;
    auto same = [&](const QString& name) {
        const auto ia = a.items.find(name);
        const auto ib = b.items.find(name);
        return ia != a.items.end() && ib != b.items.end() && ia->second.make == ib->second.make
            && (ib->second.kind != Item::Kind::Array || ia->second.cells.size() == ib->second.cells.size());
    };
    // Frames that change go with everything in them.
    QSet<QString> goneFrames;
    for (const auto& [name, item] : a.items)
        if (item.kind == Item::Kind::Frame && !same(name)) goneFrames.insert(name);
    // Gone: arrows first, then the rest in reverse order of making, frames last.
    std::vector<QString> gone;
    for (auto it = a.order.rbegin(); it != a.order.rend(); ++it) {
        const Item& item = a.items.at(*it);
        if (goneFrames.contains(item.frame) || item.kind == Item::Kind::Frame) continue;
        if (!same(*it)) gone.push_back(*it);
    }
    std::stable_sort(gone.begin(), gone.end(), [&](const QString& x, const QString& y) {
        return (a.items.at(x).kind == Item::Kind::Arrow) > (a.items.at(y).kind == Item::Kind::Arrow);
    });
    for (const QString& name : gone) out << QStringLiteral("hide ") + name;
    // A returned value travels from the callee's frame before the frame goes.
    QString carried;
    if (carry.to == QLatin1String("out") && written && !written->isEmpty() && goneFrames.contains(carry.from)
        && a.items.count(carry.from)) {
        out << QStringLiteral("write out %1 from %2").arg(Quote(*written), carry.from);
        written->clear();
    } else if (!carry.to.isEmpty() && goneFrames.contains(carry.from) && a.items.count(carry.from) && b.items.count(carry.to)) {
        const Item& item = b.items.at(carry.to);
        if (item.kind == Item::Kind::Box && !goneFrames.contains(item.frame) && b.items.count(item.frame)) {
            carried = carry.to;
            out << (same(carried) ? QStringLiteral("set %1 = %2 from %3").arg(carried, item.value, carry.from)
                                  : QStringLiteral("%1 from %2 = %3").arg(item.make, carry.from, item.value));
        }
    }
    for (auto it = a.order.rbegin(); it != a.order.rend(); ++it)
        if (goneFrames.contains(*it)) out << QStringLiteral("pop ") + *it;

    for (const QString& name : b.order) {
        if (name == carried) continue;
        const Item& item = b.items.at(name);
        const bool kept = same(name) && !goneFrames.contains(item.frame);
        if (!kept) {
            QString line = item.make;
            if (!item.from.isEmpty() && a.items.count(item.from)) line += QStringLiteral(" from ") + item.from;
            if (item.kind == Item::Kind::Box || item.kind == Item::Kind::Block) line += QStringLiteral(" = ") + item.value;
            if (item.kind == Item::Kind::Array) line += QStringLiteral(" = ") + item.cells.join(' ');
            out << line;
            if (item.kind == Item::Kind::Block && item.freed) out << QStringLiteral("delete ") + name;
            continue;
        }
        const Item& before = a.items.at(name);
        if ((item.kind == Item::Kind::Box || item.kind == Item::Kind::Block) && before.value != item.value) {
            const QString from = item.kind == Item::Kind::Box ? SourceOf(codeLine, name, b, item.frame) : QString();
            out << QStringLiteral("set %1 = %2%3").arg(name, item.value, from.isEmpty() ? QString() : QStringLiteral(" from ") + from);
        }
        if (item.kind == Item::Kind::Array)
            for (int i = 0; i < int(item.cells.size()); ++i)
                if (before.cells[i] != item.cells[i]) out << QStringLiteral("set %1[%2] = %3").arg(name).arg(i).arg(item.cells[i]);
        if (item.kind == Item::Kind::Block && item.freed && !before.freed) out << QStringLiteral("delete ") + name;
    }
    return out;
}

}  // namespace

namespace {

void Header(QTextStream& out, const QString& fileName, const QStringList& source)
{
    out << "chapter " << Quote(QString::fromUtf8(kChapter)) << '\n';
    out << "lesson " << Quote(fileName) << '\n';
    out << "title " << Quote(fileName) << '\n';
    for (const QString& line : source) out << "program " << Quote(line) << '\n';
}

}  // namespace

QString CompileErrorLessonText(const QString& fileName, const QStringList& source, const QString& messages)
{
    QString text;
    QTextStream out(&text);
    out << "# " << fileName << " did not compile: the compiler's messages.\n";
    Header(out, fileName, source);
    static const QRegularExpression error(QStringLiteral("^[^:\\n]*:(\\d+):(\\d+): (?:fatal )?error"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = error.match(messages);
    const int line = m.hasMatch() ? std::clamp(m.captured(1).toInt(), 1, std::max(1, int(source.size()))) : 1;
    QStringList shown = messages.split('\n');
    if (shown.size() > 12) shown = shown.mid(0, 12);
    out << "\nstep line " << line << '\n';
    out << "  text errors at B2 size 31x12 color red fill white framed canvasfont margin 4 "
        << Quote(QStringLiteral("The program did not compile:\n") + shown.join('\n')) << '\n';
    return text;
}

QString LessonText(const Record& r)
{
    QString text;
    QTextStream out(&text);
    out << "# " << r.fileName << ", traced: one step for each line the program ran. Replaying it runs no code.\n";
    Header(out, r.fileName, r.source);
    if (!r.input.isEmpty()) out << "input " << Quote(QString::fromUtf8(r.input)) << '\n';

    Slots places;
    HeapMemory heapMemory;
    for (const State* s : [&] {
             std::vector<const State*> all;
             for (const State& l : r.lines) all.push_back(&l);
             all.push_back(&r.after);
             return all;
         }()) {
        places.Add(*s);
        heapMemory.most = std::max(heapMemory.most, int(s->heap.size()));
        for (int i = 0; i < int(s->heap.size()); ++i)
            if (s->heap[i].hasValue && !heapMemory.types.count(i)) heapMemory.types[i] = s->heap[i].value.type;
    }
    // After the program's end its globals and heap stay as they were left.
    State after = r.after;
    if (after.frames.empty() && !r.lines.empty()) {
        if (after.globals.empty()) after.globals = r.lines.back().globals;
        if (after.heap.empty()) after.heap = r.lines.back().heap;
    }

    Picture shown;
    Console console(r.input);
    const int steps = int(r.lines.size());
    for (int i = 0; i < steps; ++i) {
        const State& next = i + 1 < steps ? r.lines[i + 1] : after;
        const int line = r.lines[i].line;
        out << "\nstep line " << line << '\n';
        const QString code = line >= 1 && line <= r.source.size() ? r.source[line - 1] : QString();
        Carry carry = ReturnCarry(r.lines[i], next, r.source);
        // A value returned into the middle of the caller's expression shows as the call's value in the
        // caller's frame for one step, reached by a dot from the callee's frame.
        const QString returned = ReturnedIntoExpression(r.lines[i], next, carry);
        if (!returned.isEmpty())
            carry = {QStringLiteral("f%1").arg(std::max(r.lines[i].depth, int(r.lines[i].frames.size())) - 1),
                     QString::fromLatin1(kReturnedBox)};
        const Picture picture = Draw(next, places, heapMemory, r.source, returned);
        console.Add(next);
        QString added = console.TakeNew();
        for (const QString& s : Diff(shown, picture, code, carry, &added)) out << "  " << s << '\n';
        if (!added.isEmpty()) out << "  write out " << Quote(added) << '\n';
        if (i + 1 == steps) {
            const QString message = EndMessage(r);
            if (!message.isEmpty())
                out << "  text ending at W15 size 10x4 color red fill white framed margin 4 " << Quote(message) << '\n';
        }
        shown = picture;
    }
    if (steps == 0) {
        out << "\nstep line 1\n";
        const QString message = EndMessage(r);
        out << "  output out at B16 size 20x3\n";
        if (!message.isEmpty()) out << "  text ending at W15 size 10x4 color red fill white framed margin 4 " << Quote(message) << '\n';
    }
    return text;
}

}  // namespace trace
