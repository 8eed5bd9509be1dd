// The built-in course script's line kinds and the outer scan over all its lines.
#pragma once

#include <functional>

#include "platform/cstring.h"

// Splits a key line at its first "=": key and value, both trimmed. Without "=", the key is empty
// and the value is the whole line, trimmed.
void SplitKeyLine(const CString& line, CString* key, CString* value);
// Whether the line's first seven characters are "CHAPTER".
bool IsChapterLine(const CString& line);
// The chapter label: the text from the ninth character on, trimmed; empty when the line is shorter.
CString ChapterLabel(const CString& line);

// Walks every line of the script: onCase(index of a "BEGIN_CASE" line) and onChapter(label).
// The lines inside a case are visited too and count only if they are chapter lines or case starts.
void ScanCourse(const char* const* script, const std::function<void(int beginIndex)>& onCase,
                const std::function<void(const CString& label)>& onChapter);
