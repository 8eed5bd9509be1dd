// Builders of the chapter "CPU, Memory, Assembly": writing into the protected code area, a global variable.
#pragma once

void BuildProtectedMemoryLesson();
void BuildGlobalVariableLesson();
