// Lesson files written from the grammar, with names taken from the objects already on the picture (the
// object a statement defines included), never crash, hang or upset the sanitizers; and the files that once
// did, kept in regressions/, are replayed. Seeded and replayable:
//   KEMO_FUZZ_SEED=n      the seed (default 21)
//   KEMO_FUZZ_CASE=k      replays only file k
//   KEMO_FUZZ_LONG=1      50,000 files instead of 1,000
// Before each file is tried it is written to kemo-grammar-last.lesson in the working folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <random>

#include "authoring/lesson_check.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "course/use_case.h"

namespace {

long long EnvNumber(const char* name, long long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

// Parses the text; one that has no errors is checked and built. Returns whether it had no errors.
bool TryLessonText(const std::string& text, const QString& folder)
{
    // The script is kept in a shared pointer because MakeLessonCases takes it that way; the cases
    // are built from the same parsed script.
    auto script = std::make_shared<CLessonScript>(ParseLessonText(text, QStringLiteral("fuzz.lesson"), folder));
    // An empty message fails the test, but the loop goes on, so every diagnostic of the text is
    // still looked at.
    for (const CDiagnostic& d : script->m_diagnostics)
        EXPECT_FALSE(d.m_strMessage.empty());
    // Only a text with no errors reaches AddLessonWarnings and BuildScenes; a text with errors
    // counts as not parsed.
    if (script->HasErrors())
        return false;
    AddLessonWarnings(*script);
    for (auto& c : MakeLessonCases(script))
        c->BuildScenes();
    return true;
}

// Writes one lesson file from one seed, so the same seed always gives the same text; it remembers
// the names defined so far, so later statements mostly refer to existing objects.
class CGrammarWriter {
public:
    explicit CGrammarWriter(std::uint64_t seed) : m_rng(seed) {}

    std::string File()
    {
        std::string text;
        const int lessons = 1 + Pick(2);
        for (int l = 0; l < lessons; ++l) {
            if (Chance(3))
                text += "chapter \"C" + std::to_string(Pick(3)) + "\"\n";
            text += "lesson \"L" + std::to_string(l) + "\"\n";
            // The name pools start empty for each lesson, but m_nNext keeps counting, so fresh "o"
            // names are unique across the whole file.
            m_names.clear();
            m_vars.clear();
            m_lines.clear();
            m_outputs.clear();
            const int steps = 1 + Pick(4);
            for (int s = 0; s < steps; ++s) {
                // The first step is never blank; after a blank step the writer forgets every name,
                // and later statements mostly use objects defined after it.
                const bool blank = s > 0 && Chance(4);
                text += blank ? "step blank \"s\"\n" : "step \"s\"\n";
                if (blank) {
                    m_names.clear();
                    m_vars.clear();
                    m_lines.clear();
                    m_outputs.clear();
                }
                // From zero to seven statements, so a step can be empty.
                const int statements = Pick(8);
                for (int k = 0; k < statements; ++k)
                    text += "  " + Statement() + "\n";
            }
        }
        return text;
    }

private:
    // Gives a value from 0 to n-1, and 0 when n is 0 or less, so an empty pool never causes a
    // modulo by zero.
    int Pick(int n) { return n <= 0 ? 0 : int(m_rng() % unsigned(n)); }
    bool Chance(int n) { return Pick(n) == 0; }
    // Gives a value from low to high inclusive: Num(-3, 6) is -3 + Pick(10), from -3 to 6.
    std::string Num(int low, int high) { return std::to_string(low + Pick(high - low + 1)); }

    // A name: mostly one already defined, sometimes the one being defined or a new one.
    std::string NameFrom(const std::vector<std::string>& pool)
    {
        // One time in six, the name being defined comes back, so a statement can refer to itself,
        // as in "rect o3 at center(o3)".
        if (!m_strDefining.empty() && Chance(6))
            return m_strDefining;
        // With no pool, or one time in thirty, a name from n0 to n5 is used, which may never have
        // been defined.
        if (pool.empty() || Chance(30))
            return "n" + std::to_string(Pick(6));
        return pool[size_t(Pick(int(pool.size())))];
    }

    std::string Cell()
    {
        static const char* const kCells[] = {"A0", "B2", "C5", "N4", "Z9", "H12", "bd25", "b7", "ab3"};
        // "ab3" is the last entry and can be picked only when Chance(20) widens the range to nine
        // cells.
        return kCells[Pick(Chance(20) ? 9 : 8)];
    }

    std::string Pos(int depth = 0)
    {
        // A depth over 3 forces a plain cell, so positions nest at most four functions deep.
        switch (depth > 3 ? 0 : Pick(7)) {
        case 1:
            return "center(" + NameFrom(m_names) + ")";
        case 2:
            return "origin(" + NameFrom(m_names) + ")";
        case 3:
            return "side(" + NameFrom(m_names) + ", " + Pos(depth + 1) + ")";
        case 4:
            return "end(" + NameFrom(m_lines) + ")";
        case 5:
            return "right(" + Pos(depth + 1) + ", " + Num(-3, 6) + ")";
        case 6:
            return "offset(" + Pos(depth + 1) + ", " + Num(-40, 80) + ", " + Num(-40, 80) + ")";
        default:
            return Cell();
        }
    }

    std::string Value()
    {
        // An operand is a number, a variable name or quoted text, so sums can mix text with
        // numbers.
        auto operand = [&]() -> std::string {
            switch (Pick(3)) {
            case 0:
                return Num(-20, 99);
            case 1:
                return NameFrom(m_vars);
            default:
                return "\"t" + Num(0, 9) + "\"";
            }
        };
        std::string v = operand();
        static const char* const kOps[] = {" + ", " - ", " * "};
        // Each further operator is added with a chance of one in three, so most values are short
        // but some grow long.
        while (Chance(3))
            v += kOps[Pick(3)] + (Chance(2) ? Num(-9, 9) : operand());
        return v;
    }

    // The statement text, with its Pos() and Value() calls, is built before Define runs, so
    // m_strDefining is still set while those names are picked. Define clears it only afterwards.
    std::string Define(std::vector<std::string>* pool, const std::string& name, const std::string& statement)
    {
        m_strDefining.clear();
        m_names.push_back(name);
        if (pool)
            pool->push_back(name);
        return statement;
    }

    std::string Statement()
    {
        // One time in three an existing name is defined again, which gives duplicate definitions;
        // otherwise a fresh "o" name is used.
        m_strDefining = Chance(3) && !m_names.empty() ? m_names[size_t(Pick(int(m_names.size())))]
                                                       : "o" + std::to_string(m_nNext++);
        const std::string name = m_strDefining;
        switch (Pick(14)) {
        case 0:
            return Define(nullptr, name, "rect " + name + " at " + Pos() + " width " + Num(0, 5) + " \"r\"");
        case 1:
            return Define(nullptr, name, "ellipse " + name + " at " + Pos() + " color red");
        case 2:
            return Define(&m_lines, name, "line " + name + " from " + Pos() + " to " + Pos());
        case 3:
            return Define(nullptr, name, "text " + name + " at " + Pos() + " size " + Num(0, 4) + "x" + Num(0, 3) +
                                             (Chance(2) ? " fill panel" : "") + " \"x\"");
        case 4: {
            const std::string v = Value();
            return Define(&m_vars, name,
                          "var " + name + (Chance(2) ? " box" : " ellipse") + " at " + Pos() + " = " + v);
        }
        case 5:
            return Define(nullptr, name, "bitmap " + name + " at " + Pos() + " picture 130");
        case 6:
            return Define(&m_outputs, name, "output " + name + " at " + Pos());
        case 7:
            // Statements that define nothing clear the name first, so NameFrom cannot hand back a
            // stale one.
            m_strDefining.clear();
            return "set " + NameFrom(m_vars) + " = " + Value() + (Chance(2) ? " from " + NameFrom(m_vars) : "");
        case 8:
            m_strDefining.clear();
            return "hide " + NameFrom(m_names);
        case 9:
            m_strDefining.clear();
            return "move " + NameFrom(m_names) + (Chance(2) ? " from " + Pos() : "") + " to " + Pos() + " hops " +
                   Num(0, 30);
        case 10:
            m_strDefining.clear();
            return "dot from " + Pos() + " to " + Pos() + " lag " + Num(0, 5);
        case 11:
            m_strDefining.clear();
            return "write " + NameFrom(m_outputs) + " " + Value();
        case 12:
            m_strDefining.clear();
            return Chance(2) ? "repeat " + NameFrom(m_names) : "settext " + NameFrom(m_names) + " \"n\" newframe";
        default:
            m_strDefining.clear();
            return "setcolor " + NameFrom(m_names) + " blue";
        }
    }

    std::mt19937_64 m_rng;
    // m_names holds every defined name, duplicates included; the other pools hold only variables,
    // lines and outputs, for set, end() and write.
    std::vector<std::string> m_names, m_vars, m_lines, m_outputs;
    std::string m_strDefining;
    int m_nNext = 0;
};

} // namespace

TEST(LessonGrammarFuzz, FilesFromTheGrammarNeitherCrashNorHang)
{
    const long long seed = EnvNumber("KEMO_FUZZ_SEED", 21);
    const long long only = EnvNumber("KEMO_FUZZ_CASE", -1);
    const long long count = EnvNumber("KEMO_FUZZ_LONG", 0) ? 50000 : 1000;
    const QString last = QDir::current().filePath(QStringLiteral("kemo-grammar-last.lesson"));
    int parsed = 0;
    // The loop runs only case k when a case is given, and otherwise cases 0 to count-1.
    for (long long k = only >= 0 ? only : 0; k < (only >= 0 ? only + 1 : count); ++k) {
        // Each case has its own seed, seed * 1000003 + k, so replaying KEMO_FUZZ_CASE=k writes
        // exactly the same file.
        CGrammarWriter writer(std::uint64_t(seed) * 1000003u + std::uint64_t(k));
        const std::string text = writer.File();
        {
            QFile file(last);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(QByteArray::fromStdString(text));
        }
        SCOPED_TRACE("replay with KEMO_FUZZ_SEED=" + std::to_string(seed) + " KEMO_FUZZ_CASE=" + std::to_string(k));
        parsed += TryLessonText(text, QStringLiteral(KEMO_LESSONS_DIR)) ? 1 : 0;
    }
    QFile::remove(last);
    // A single replayed case skips this check. Otherwise more than one file in fifty must parse:
    // with 1,000 files, more than 20.
    if (only < 0) {
        EXPECT_GT(parsed, int(count / 50));
    }
}

// Files that once crashed or hung, kept as they were found.
TEST(LessonGrammarFuzz, FoundCasesStayFixed)
{
    const QDir dir(QStringLiteral(KEMO_REGRESSIONS_DIR));
    const QStringList names = dir.entryList({QStringLiteral("*.lesson")});
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The result is ignored here; these files only have to not crash or hang, and to give no
        // empty diagnostic message.
        TryLessonText(file.readAll().toStdString(), QStringLiteral(KEMO_LESSONS_DIR));
    }
}
