// Lesson files for the command-line tools.
#include "authoring/lesson_course.h"

#include <QCoreApplication>
#include <cstdio>

#include "authoring/lesson_check.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "authoring/lesson_run.h"
#include "course/use_case.h"

bool LoadLessonFiles(const QStringList& paths, CLessonScripts* scripts, std::string* messages)
{
    bool ok = true;
    for (const QString& path : paths) {
        // Scripts with errors are still added to scripts; only the result and messages tell them
        // apart.
        auto script = std::make_shared<CLessonScript>(ParseLessonFile(path));
        if (script->HasErrors()) {
            ok = false;
            *messages += FormatDiagnostics(*script);
        }
        scripts->push_back(script);
    }
    return ok;
}

std::vector<CCourseEntry> LessonFileEntries(const CLessonScripts& scripts, int firstLesson)
{
    std::vector<CCourseEntry> entries;
    for (const auto& script : scripts) {
        for (const CLessonDef& l : script->m_lessons) {
            // Numbers run on across files: with firstLesson 40, a file of 2 lessons followed by
            // one of 3 gives the numbers 40 to 44.
            entries.push_back({CString(l.m_strChapter.c_str()), CString(l.m_strName.c_str()),
                               CString(l.m_strTitle.c_str()), firstLesson++, int(l.m_steps.size())});
        }
    }
    return entries;
}

std::vector<std::unique_ptr<CUseCase>> CourseCasesWith(const CLessonScripts& scripts)
{
    // The built-in cases come first, so FindLesson, which searches from the end, prefers a lesson
    // file's case of the same name.
    auto cases = ParseCourseCases();
    for (const auto& script : scripts) {
        for (auto& c : MakeLessonCases(script))
            cases.push_back(std::move(c));
    }
    return cases;
}

CUseCase* FindLesson(const std::vector<std::unique_ptr<CUseCase>>& cases, const QString& name)
{
    const CString wanted = CString::FromQString(name);
    // The search runs from the back, so among duplicate names the latest case is returned.
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
        if ((*it)->m_strName == wanted)
            return it->get();
    }
    return nullptr;
}

void ReportUnknownLesson(const std::vector<std::unique_ptr<CUseCase>>& cases, const QString& name)
{
    std::fputs(QCoreApplication::translate("Tools", "kemo: no lesson is named \"%1\". Known lessons:\n")
                   .arg(name)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    for (const auto& c : cases)
        std::fprintf(stderr, "  %s\n", c->m_strName.GetString());
}

int CheckLessonFile(const QString& path, std::string* report, bool run)
{
    CLessonScript script = ParseLessonFile(path);
    // Warnings are added before the programs run, so the summary counts them; a script with errors
    // gets no warnings.
    AddLessonWarnings(script);
    std::string note;
    int programs = 0;
    if (run && !script.HasErrors()) {
        for (const CLessonDef& l : script.m_lessons)
            programs += l.m_program.empty() ? 0 : 1;
        std::string missing;
        // When the programs cannot be run, the note naming what is missing goes before every
        // diagnostic in the report.
        if (!RunLessonPrograms(script, &missing))
            note = script.m_strPath + ": " + missing + ": the lessons' programs were not run\n";
    }
    *report = note + FormatDiagnostics(script);
    // With errors the report ends after the diagnostics, with no summary line.
    if (script.HasErrors())
        return 1;
    // Example summary: "a.lesson: 2 lessons, 7 steps, no errors, 1 warning". With run and nothing
    // missing, ", 2 programs run and matched" follows.
    size_t steps = 0, warnings = script.m_diagnostics.size();
    for (const CLessonDef& l : script.m_lessons)
        steps += l.m_steps.size();
    *report += script.m_strPath + ": " + std::to_string(script.m_lessons.size()) +
               (script.m_lessons.size() == 1 ? " lesson, " : " lessons, ") + std::to_string(steps) +
               (steps == 1 ? " step" : " steps") + ", no errors, " + std::to_string(warnings) +
               (warnings == 1 ? " warning" : " warnings") +
               (run && note.empty() ? ", " + std::to_string(programs) + (programs == 1 ? " program" : " programs") +
                                          " run and matched"
                                    : "") +
               "\n";
    return 0;
}
