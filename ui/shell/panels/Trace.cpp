/*
 * Turns a run of values into a path with at most two points per pixel column, so that dense data
 * stays cheap to stroke without losing its peaks. Points must be added from left to right;
 * finish() writes the last column and gives the path away.
 */
#include "ui/shell/panels/Trace.h"

namespace Thudmesh
{

void TraceBuilder::add (juce::Point<float> point)
{
    if (column != (int) point.x)
    {
        flushColumn();
        column = (int) point.x;
        top = bottom = point;
    }
    else if (point.y < top.y)
    {
        top = point;
    }
    else if (point.y > bottom.y)
    {
        bottom = point;
    }
}

void TraceBuilder::flushColumn()
{
    if (! column)
        return;

    // Joined in order of x, so the line does not run backwards inside a column.
    const auto& [first, second] = std::minmax (top, bottom, [] (auto a, auto b) { return a.x < b.x; });

    if (! std::exchange (started, true))
        path.startNewSubPath (first);
    else
        path.lineTo (first);

    // A column with a single point has both ends equal and adds one vertex.
    if (second != first)
        path.lineTo (second);
}

juce::Path TraceBuilder::finish()
{
    flushColumn();
    return std::move (path);
}

juce::Path traceWaveform (std::span<const float> values, juce::Rectangle<float> area, float reach)
{
    // Needs at least two values. Five values over a width of 100 are 25 apart, and the last falls
    // on the right edge.
    const auto step = area.getWidth() / (float) (values.size() - 1);
    // Measured from the centre line, so a reach of 0.5 lets -1 to 1 fill the area exactly.
    const auto height = area.getHeight() * reach;

    TraceBuilder trace;

    for (size_t i = 0; i < values.size(); ++i)
        trace.add (
            { area.getX() + step * (float) i, area.getCentreY() - height * std::clamp (values[i], -1.0f, 1.0f) });

    return trace.finish();
}

bool RingSnapshot::update (const AnalysisRing& ring) noexcept
{
    auto index = ring.writeIndex.load();
    auto changed = false;

    for (auto& kept : copy)
    {
        const auto raw = ring[index++];
        const auto value = std::isfinite (raw) ? raw : 0.0f;

        changed |= ! juce::exactlyEqual (std::exchange (kept, value), value);
    }

    return changed;
}

} // namespace Thudmesh
