// Builders of the first chapters' lessons: how to use the tutorial, the first program, simple math.
#pragma once

void BuildQuickStartLesson();
void BuildFirstProgramLesson();
void BuildSimpleMathLesson();
