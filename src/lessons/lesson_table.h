// Which storyboard builder draws which lesson, by lesson index.
#pragma once

typedef void (*LessonBuilder)();

// The builder of the lesson with this index, or null when there is none.
LessonBuilder GetLessonBuilder(int nLesson);
