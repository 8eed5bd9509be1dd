// Random mutations of the example lesson files never crash, hang or upset the sanitizers: each mutant is
// parsed, and one that parses without errors is checked and built. Seeded and replayable:
//   KEMO_FUZZ_SEED=n      the seed (default 15)
//   KEMO_FUZZ_CASE=k      replays only mutant k
//   KEMO_FUZZ_LONG=1      100,000 mutants instead of 10,000
// Before each mutant is tried it is written to kemo-fuzz-last.lesson in the working folder, so that a
// crash leaves the input behind for kemo --check.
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

std::vector<std::string> ExampleTexts()
{
    std::vector<std::string> texts;
    // The course's lessons bring programs, passes, arrows, arrays, frames and the heap.
    for (const QString& folder : {QStringLiteral(KEMO_LESSONS_DIR), QStringLiteral(KEMO_LESSONS_DIR "/course")}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.lesson")})) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                texts.push_back(file.readAll().toStdString());
        }
    }
    return texts;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A mutant: one to four edits of bytes, words or whole lines, some taken from the other files.
std::string Mutate(const std::vector<std::string>& texts, std::mt19937_64& rng)
{
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
    std::vector<std::string> lines = Lines(texts[pick(texts.size())]);
    const std::vector<std::string> donor = Lines(texts[pick(texts.size())]);
    static const char kBytes[] = "\"\\#()=,-+x0123456789 \tAzZ\n\x01\xff";
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !lines.empty(); ++e) {
        std::string& line = lines[pick(lines.size())];
        switch (rng() % 8) {
        case 0:  // a byte changes
            if (!line.empty())
                line[pick(line.size())] = kBytes[pick(sizeof kBytes - 1)];
            break;
        case 1:  // a byte is inserted
            line.insert(line.begin() + long(pick(line.size() + 1)), kBytes[pick(sizeof kBytes - 1)]);
            break;
        case 2:  // a stretch is cut out
            if (!line.empty()) {
                const size_t at = pick(line.size());
                line.erase(at, 1 + pick(line.size() - at));
            }
            break;
        case 3:  // a line goes
            lines.erase(lines.begin() + long(pick(lines.size())));
            break;
        case 4:  // a line of another file comes in
            lines.insert(lines.begin() + long(pick(lines.size() + 1)), donor[pick(donor.size())]);
            break;
        case 5:  // two lines swap
            std::swap(line, lines[pick(lines.size())]);
            break;
        case 6: {  // a word takes the place of another word
            const std::string& other = donor[pick(donor.size())];
            const size_t a = line.find(' ', pick(line.size() + 1)), b = other.find(' ', pick(other.size() + 1));
            if (a != std::string::npos && b != std::string::npos) {
                const size_t aEnd = line.find(' ', a + 1), bEnd = other.find(' ', b + 1);
                line.replace(a, aEnd == std::string::npos ? std::string::npos : aEnd - a,
                             other.substr(b, bEnd == std::string::npos ? std::string::npos : bEnd - b));
            }
            break;
        }
        default:  // a number grows or turns negative
            for (char& c : line) {
                if (c >= '0' && c <= '9' && rng() % 3 == 0)
                    c = rng() % 2 ? '9' : '-';
            }
            break;
        }
    }
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

} // namespace

TEST(LessonFuzz, MutantsNeitherCrashNorHang)
{
    const std::vector<std::string> texts = ExampleTexts();
    ASSERT_FALSE(texts.empty());
    const long long seed = EnvNumber("KEMO_FUZZ_SEED", 15);
    const long long only = EnvNumber("KEMO_FUZZ_CASE", -1);
    const long long count = EnvNumber("KEMO_FUZZ_LONG", 0) ? 100000 : 10000;
    const QString last = QDir::current().filePath(QStringLiteral("kemo-fuzz-last.lesson"));
    int parsed = 0;
    for (long long k = only >= 0 ? only : 0; k < (only >= 0 ? only + 1 : count); ++k) {
        std::mt19937_64 rng(std::uint64_t(seed) * 1000003u + std::uint64_t(k));
        const std::string text = Mutate(texts, rng);
        {
            QFile file(last);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(QByteArray::fromStdString(text));
        }
        SCOPED_TRACE("replay with KEMO_FUZZ_SEED=" + std::to_string(seed) + " KEMO_FUZZ_CASE=" + std::to_string(k));
        auto script = std::make_shared<CLessonScript>(
            ParseLessonText(text, QStringLiteral("mutant.lesson"), QStringLiteral(KEMO_LESSONS_DIR)));
        for (const CDiagnostic& d : script->m_diagnostics)
            ASSERT_FALSE(d.m_strMessage.empty());
        if (script->HasErrors())
            continue;
        ++parsed;
        AddLessonWarnings(*script);
        for (auto& c : MakeLessonCases(script))
            c->BuildScenes();
    }
    QFile::remove(last);
    // The mutations must leave some files valid, or the player would never be exercised.
    if (only < 0) {
        EXPECT_GT(parsed, int(count / 50));
    }
}
