// Lesson files joined to the built-in course: loading several files for the command-line tools, their
// course entries, finding a lesson by name, and the check an author runs on a file.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "authoring/lesson_script.h"
#include "course/course_list.h"

typedef std::vector<std::shared_ptr<const CLessonScript>> CLessonScripts;

// Parses every file in order. Returns false when any has errors; messages then holds every error of
// every file, one "file:line:column: message" a line.
bool LoadLessonFiles(const QStringList& paths, CLessonScripts* scripts, std::string* messages);

// The course entries of the files' lessons, numbered after the built-in ones.
std::vector<CCourseEntry> LessonFileEntries(const CLessonScripts& scripts, int firstLesson);

// The built-in cases followed by the cases of the files' lessons, in order.
std::vector<std::unique_ptr<CUseCase>> CourseCasesWith(const CLessonScripts& scripts);

// The lesson named name among cases: the last of that name, so that a lesson file's lesson goes before a
// built-in one of the same name; null when no lesson has that name.
CUseCase* FindLesson(const std::vector<std::unique_ptr<CUseCase>>& cases, const QString& name);

// Says on standard error that no lesson is named name, and lists the lessons of cases.
void ReportUnknownLesson(const std::vector<std::unique_ptr<CUseCase>>& cases, const QString& name);

// kemo --check: every error and warning as "file:line:column: message" a line, then, without errors,
// a one-line summary. Returns the exit code: 0 without errors, 1 with. With run, the programs the lessons
// give are also compiled, run and compared with the lessons (a line says so when g++ or gdb is missing).
int CheckLessonFile(const QString& path, std::string* report, bool run = false);
