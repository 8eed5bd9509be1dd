// Reading the tracer's record (JSON, one object a line) into a Record.
#include "trace/trace_read.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace trace {

namespace {

// Records larger than this (256 MiB) are refused before any line is parsed.
const qint64 kMaxRecord = 256ll * 1024 * 1024;

// Addresses come as JSON numbers and are read through a double. Anything else, including a missing
// key, gives 0, which Value and Block take as unknown.
std::uint64_t Address(const QJsonValue& v) { return v.isDouble() ? std::uint64_t(v.toDouble()) : 0; }

// Each string is cut to a fixed length: names and types to 200 characters, the value text to 300.
// Because of this, one oversized field cannot grow the state without bound.
Value ReadValue(const QJsonObject& o, int depth)
{
    static const QHash<QString, Value::Kind> kinds = {
        {"ptr", Value::Kind::Pointer}, {"ref", Value::Kind::Reference}, {"array", Value::Kind::Array},
        {"struct", Value::Kind::Struct}, {"string", Value::Kind::String}, {"vector", Value::Kind::Vector},
        {"other", Value::Kind::Other}};
    Value v;
    v.name = o.value("n").toString().left(200);
    v.type = o.value("t").toString().left(200);
    v.text = o.value("v").toString().left(300);
    // A missing or unknown "k" falls back to Scalar.
    v.kind = kinds.value(o.value("k").toString(), Value::Kind::Scalar);
    // Only the key's presence counts here, whatever value it holds.
    v.unset = o.contains("u");
    v.argument = o.contains("arg");
    v.address = Address(o.value("a"));
    v.target = Address(o.value("to"));
    // A missing "size" gives -1, Value's own default for no count.
    v.count = o.value("size").toInt(-1);
    // Elements nested more than 8 levels deep are dropped, which also bounds this recursion on a
    // deeply nested record.
    if (depth < 8)
        for (const QJsonValue& item : o.value("e").toArray())
            if (item.isObject()) v.items.push_back(ReadValue(item.toObject(), depth + 1));
    // A pointer that carries "s" (the string it points at) shows that string in double quotes in
    // place of the text read from "v".
    if (v.kind == Value::Kind::Pointer && o.contains("s"))
        v.text = QStringLiteral("\"%1\"").arg(o.value("s").toString().left(200));
    return v;
}

// Entries that are not objects are skipped; a missing or non-array value gives an empty list.
std::vector<Value> ReadValues(const QJsonValue& list)
{
    std::vector<Value> values;
    for (const QJsonValue& item : list.toArray())
        if (item.isObject()) values.push_back(ReadValue(item.toObject(), 0));
    return values;
}

// Missing keys give zeros and empty strings, so a partial object still yields a usable state.
State ReadState(const QJsonObject& o)
{
    State s;
    s.line = o.value("line").toInt();
    s.returned = o.value("ret").toString().left(300);
    s.depth = o.value("depth").toInt();
    for (const QJsonValue& f : o.value("frames").toArray()) {
        const QJsonObject fo = f.toObject();
        s.frames.push_back({fo.value("fn").toString().left(200), fo.value("line").toInt(), ReadValues(fo.value("vars"))});
    }
    s.globals = ReadValues(o.value("globals"));
    for (const QJsonValue& b : o.value("heap").toArray()) {
        const QJsonObject bo = b.toObject();
        Block block;
        block.address = Address(bo.value("a"));
        // The size is read the same way as an address, so a missing size is 0.
        block.size = Address(bo.value("size"));
        block.freed = bo.value("freed").toInt() != 0;
        if (bo.value("v").isObject()) {
            block.hasValue = true;
            block.value = ReadValue(bo.value("v").toObject(), 0);
            // The block's own "t" types the value only when the value object named no type itself.
            if (block.value.type.isEmpty()) block.value.type = bo.value("t").toString();
        }
        s.heap.push_back(block);
    }
    s.output = o.value("out").toString();
    s.inputUsed = o.value("in").toInt();
    return s;
}

// "segv" and "signal" both mean Crash. Any reason not listed, or a missing one, becomes Failed.
End EndOf(const QString& reason)
{
    static const QHash<QString, End> ends = {
        {"exit", End::Exit},     {"segv", End::Crash},       {"signal", End::Crash}, {"abort", End::Abort},
        {"exception", End::Exception}, {"fpe", End::DivideByZero}, {"cpu", End::Cpu}, {"linecpu", End::LineCpu},
        {"output", End::Output}, {"steps", End::Steps},      {"depth", End::Depth},  {"input", End::Input}};
    return ends.value(reason, End::Failed);
}

}  // namespace

// Counts newline bytes in 64 KiB chunks, so a last line still being written without its newline is
// not counted. An unreadable file gives 0.
int CountLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int n = 0;
    char buf[65536];
    for (qint64 got; (got = f.read(buf, sizeof buf)) > 0;)
        n += int(std::count(buf, buf + got, '\n'));
    return n;
}

// Steps are appended to record->lines in file order up to the first object with "end"; anything
// after it is ignored.
bool ReadRecord(const QString& path, Record* record, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error =
            QCoreApplication::translate("Trace", "the tracer wrote no record (is gdb's Python support installed?)");
        return false;
    }
    if (f.size() > kMaxRecord) {
        *error = QCoreApplication::translate("Trace", "the tracer's record is too large");
        return false;
    }
    bool ended = false;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // Blank, partial or malformed lines parse to an empty object and are skipped.
        if (o.isEmpty()) continue;
        if (!o.contains("end")) {
            record->lines.push_back(ReadState(o));
            continue;
        }
        ended = true;
        record->end = EndOf(o.value("end").toString());
        record->endLine = o.value("line").toInt();
        record->exitCode = o.value("code").toInt();
        record->stepSeconds = o.value("seconds").toDouble();
        record->detail = o.contains("signal") ? o.value("signal").toString() : o.value("message").toString();
        // The end object carries the after-state in the same keys as a step.
        record->after = ReadState(o);
        // When the end object gives no input count, the last step's count carries over.
        if (!o.contains("in") && !record->lines.empty()) record->after.inputUsed = record->lines.back().inputUsed;
        break;
    }
    // With no end object, the run counts as Failed at the last stepped line. The after-state
    // repeats that step with its output cleared, so the output is not shown twice. The function
    // still returns true: only an unopenable or oversized file gives false.
    if (!ended) {
        record->end = End::Failed;
        record->endLine = record->lines.empty() ? 0 : record->lines.back().line;
        record->detail = QCoreApplication::translate("Trace", "gdb stopped before the program ended");
        if (!record->lines.empty()) record->after = record->lines.back();
        record->after.output.clear();
    }
    return true;
}

}  // namespace trace
