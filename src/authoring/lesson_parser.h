// Reads a lesson file into lessons, steps and scene operations, checking every name, cell, number and
// picture before anything is played: a file that parses without errors can be played safely.
#pragma once

#include <QString>
#include <string>

#include "authoring/lesson_script.h"

// The largest lesson file read, in bytes.
constexpr qint64 kMaxLessonFileBytes = 4 * 1024 * 1024;

// Parses the text of a lesson file; pictures are looked up in folder. path names the file in messages.
CLessonScript ParseLessonText(const std::string& text, const QString& path, const QString& folder);
// Reads and parses the file; a file that cannot be read gives one error at line 0.
CLessonScript ParseLessonFile(const QString& path);

// "file:line:column: message", with "warning: " before the message of a warning.
std::string FormatDiagnostic(const CLessonScript& script, const CDiagnostic& diagnostic);
// Every message of the script, one line each, in the order they were found.
std::string FormatDiagnostics(const CLessonScript& script);
