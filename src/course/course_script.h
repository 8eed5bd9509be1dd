// The built-in course: chapters, lessons, their titles and program text, one line per entry,
// ended by a null pointer.
#pragma once

extern const char* const g_courseScript[];
