// The build pass: run the lesson's builder, then drop lines painted twice at the same place in a frame.
#pragma once

#include "storyboard/step.h"

// Deletes every line (after position 0) whose rectangle equals that of a later object (after position 1).
void RemoveDuplicateLines(CFrame& frame);
