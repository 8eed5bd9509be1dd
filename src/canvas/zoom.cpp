// Zoom ladder and fit.
#include "canvas/zoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// The ladder rises and its two ends equal kMin and kMax, so stepping through it never leaves the
// range SetFactor clamps to.
constexpr double kLadder[] = {0.25, 0.33, 0.5, 0.67, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// The tolerance lets a factor that equals a ladder step up to rounding count as being on that
// step, so a key press moves on to the next step.
constexpr double kEpsilon = 1e-6;
} // namespace

void CZoom::SetFactor(double factor)
{
    // NaN and infinities become 1, and finite values are clamped, so 5.0 becomes 4.0.
    m_fFactor = std::isfinite(factor) ? std::clamp(factor, kMin, kMax) : 1.0;
}

bool CZoom::ZoomIn()
{
    for (double step : kLadder) {
        // From 1.2 the first step above is 1.25, while from 1.25 itself the next step is 1.5,
        // because 1.25 is not above 1.25 plus the tolerance.
        if (step > m_fFactor + kEpsilon) {
            m_fFactor = step;
            return true;
        }
    }
    return false;
}

bool CZoom::ZoomOut()
{
    for (auto it = std::rbegin(kLadder); it != std::rend(kLadder); ++it) {
        // The walk runs from the top, so the first step found below the factor is the nearest one.
        if (*it < m_fFactor - kEpsilon) {
            m_fFactor = *it;
            return true;
        }
    }
    return false;
}

double CZoom::FitFactor(const CSize& pane, const CSize& picture)
{
    if (picture.cx <= 0 || picture.cy <= 0 || pane.cx <= 0 || pane.cy <= 0)
        return 1.0;
    // The smaller ratio keeps the whole picture inside the pane: a 800x600 pane and a 400x400
    // picture give min(2, 1.5) = 1.5.
    const double factor = std::min(double(pane.cx) / picture.cx, double(pane.cy) / picture.cy);
    return std::clamp(factor, kMin, kMax);
}

QString CZoom::Text() const { return QStringLiteral("%1%").arg(int(std::lround(m_fFactor * 100))); }
