// A lesson's storyboard as the scene builder fills it: its steps, the step being built and its background.
#pragma once

#include <vector>

#include "scene/draw_object.h"
#include "storyboard/step.h"

class CStoryboard {
public:
    explicit CStoryboard(const CDrawBitmap& background) : m_background(background) {}

    int m_nCurrentStep = 0;  // -1 when no step is shown; the builder's step cursor during a build
    CDrawBitmap m_background;
    std::vector<CStep> m_steps;
};
