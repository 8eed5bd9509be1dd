// The program's own description of a lesson's storyboard, as JSON, for lesson authors and tests.
#pragma once

#include <string>

class CDrawObject;
class CUseCase;

// {"kind": 0-5, "rect": [l, t, r, b], "text": ..., "color": "#rrggbb", "visible": n, "erase": n, ...kind fields}
std::string DrawObjectToJson(const CDrawObject& object);
// {"name", "title", "lesson", "background", "steps": [{"lines": [...], "frames": [[object, ...], ...]}]}
std::string UseCaseToJson(const CUseCase& useCase);
