/*
 * Converts between pixels and curve points, and builds hit tests, strokes and grid snapping on
 * that. The plot's centre line is y = 0 and half its height is 1, with the sign turned because
 * pixels count downwards.
 */
#include "ui/overlays/CurvePlot.h"

namespace Thudmesh
{

namespace
{
constexpr int hitRadius = 9; // pixels

float nearestLine (float proportion, int divisions)
{
    return std::clamp (std::round (proportion * (float) divisions) / (float) divisions, 0.0f, 1.0f);
}
} // namespace

juce::Point<float> CurvePlot::curveToScreen (juce::Point<float> point) const
{
    return { (float) bounds.getX() + (float) bounds.getWidth() * point.x,
             (float) bounds.getCentreY() - (float) bounds.getHeight() * 0.5f * point.y };
}

juce::Point<float> CurvePlot::screenToCurve (juce::Point<int> position) const
{
    // The lower limit of 1 keeps an empty plot from dividing by zero.
    const float x = (float) (position.x - bounds.getX()) / (float) std::max (bounds.getWidth(), 1);
    const float y = (float) (bounds.getCentreY() - position.y) / (0.5f * (float) std::max (bounds.getHeight(), 1));

    return { std::clamp (x, 0.0f, 1.0f), std::clamp (y, -1.0f, 1.0f) };
}

bool CurvePlot::isHit (juce::Point<float> curvePoint, juce::Point<int> position) const
{
    // Truncating lets any distance below 10 pixels count as a hit.
    return std::trunc (curveToScreen (curvePoint).roundToInt().toFloat().getDistanceFrom (position.toFloat()))
           <= hitRadius;
}

void CurvePlot::drawStroke (CurveTable& table, juce::Point<int> from, juce::Point<int> to) const
{
    const auto indexAt = [this] (juce::Point<int> position)
    { return juce::roundToInt (screenToCurve (position).x * (curveTableSize - 1)); };

    from = bounds.getConstrainedPoint (from);
    to = bounds.getConstrainedPoint (to);

    if (indexAt (from) > indexAt (to))
        std::swap (from, to);

    const int first = indexAt (from), last = indexAt (to);

    for (int i = first; i <= last; ++i)
    {
        // A vertical stroke covers one index, which takes the height of the stroke's end.
        const float t = first == last ? 1.0f : (float) (i - first) / (float) (last - first);
        const int y = juce::roundToInt (juce::jmap (t, (float) from.y, (float) to.y));

        table[(size_t) i] = screenToCurve ({ from.x, y }).y;
    }
}

int CurveGrid::nextDivision (int current)
{
    constexpr std::array cycle { 0, 2, 3, 4, 6, 8, 12, 16, 24, 32 };

    // Finds the first entry above the current one: 4 leads to 6, and 32 wraps round to 0.
    const auto next = std::ranges::upper_bound (cycle, current);
    return next != cycle.end() ? *next : 0;
}

juce::Point<float> CurveGrid::snapped (juce::Point<float> point) const
{
    if (snap && x > 0)
        point.x = nearestLine (point.x, x);

    // Snaps on a scale from 0 to 1: with 4 divisions, y = 0.3 becomes 0.65, snaps to 0.75 and
    // returns as 0.5.
    if (snap && y > 0)
        point.y = 2.0f * nearestLine ((point.y + 1.0f) / 2.0f, y) - 1.0f;

    return point;
}

} // namespace Thudmesh
