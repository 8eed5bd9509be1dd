// Storyboard builders of the lessons about functions and static members.
#pragma once

// "square( )": a marker carries the argument into square's parameter and the result back into main.
void BuildFunctionCallLesson();
// "Stack Frames": the program stack while main calls square, with a narration box under it.
void BuildStackFramesLesson();
// "Static Members": static members exist before main and outlive the objects whose members come and go.
void BuildStaticMembersLesson();
