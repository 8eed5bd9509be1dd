// Line classification of the course script.
#include "course/course_scan.h"

void SplitKeyLine(const CString& line, CString* key, CString* value)
{
    // Only the first "=" splits the line, so "A=b=c" gives the key "A" and the value "b=c".
    const int eq = line.Find('=');
    if (eq < 0) {
        key->Empty();
        *value = line;
    } else {
        *key = line.Left(eq);
        *value = line.Mid(eq + 1);
    }
    key->Trim();
    value->Trim();
}

// Any line that begins with CHAPTER counts, including a bare "CHAPTER" or "CHAPTERS".
bool IsChapterLine(const CString& line) { return line.Left(7) == "CHAPTER"; }

CString ChapterLabel(const CString& line)
{
    // This skips "CHAPTER" and the one character after it, which is usually the separating space.
    CString label = line.Mid(8);
    label.Trim();
    return label;
}

void ScanCourse(const char* const* script, const std::function<void(int)>& onCase,
                const std::function<void(const CString&)>& onChapter)
{
    // The scan needs the null pointer at the end of the script, and onCase gets the line's index
    // in the array.
    for (int i = 0; script[i] != nullptr; ++i) {
        const CString line(script[i]);
        // The match must be exact, so a BEGIN_CASE line with trailing spaces does not start a
        // case.
        if (line == "BEGIN_CASE")
            onCase(i);
        else if (IsChapterLine(line))
            onChapter(ChapterLabel(line));
    }
}
