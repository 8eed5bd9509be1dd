// The canvas's zoom: a factor between 25% and 400% that the zoom keys step through a fixed ladder, and
// the factor that makes a picture fill a pane. Free of window code.
#pragma once

#include <QString>

#include "platform/geometry.h"

class CZoom {
public:
    static constexpr double kMin = 0.25;
    static constexpr double kMax = 4.0;

    double Factor() const { return m_fFactor; }
    // Clamps to [kMin, kMax]; a value that is not a number becomes 1.
    void SetFactor(double factor);
    // The next step of the ladder above or below the current factor (a factor between steps goes to the
    // nearest step in that direction). Returns whether the factor changed.
    bool ZoomIn();
    bool ZoomOut();
    // The factor at which a picture of the given size fills the pane, its aspect kept (clamped); 1 for an
    // empty size.
    static double FitFactor(const CSize& pane, const CSize& picture);
    // "150%".
    QString Text() const;

private:
    double m_fFactor = 1.0;
};
