#include "ui/common/SignalTrace.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

namespace
{
float drawableLevel (float value)
{
    return std::clamp (finiteOrZero (value), -1.0f, 1.0f);
}
} // namespace

SignalTrace readTrace (const AnalysisRing& ring)
{
    SignalTrace trace;
    ring.copyLatest (trace);
    std::ranges::transform (trace, trace.begin(), drawableLevel);
    return trace;
}

SignalTrace readMeanTrace (const StereoRing& rings)
{
    SignalTrace trace, right;
    rings[0].copyLatest (trace);
    rings[1].copyLatest (right);
    std::ranges::transform (trace, right, trace.begin(),
                            [] (float l, float r) { return drawableLevel (0.5f * (l + r)); });
    return trace;
}

TraceBuilder::TraceBuilder (juce::Point<float> start) : top (start), bottom (start), newest (start), pen (start)
{
    path.startNewSubPath (start);
}

void TraceBuilder::add (juce::Point<float> point)
{
    if ((int) point.x != (int) newest.x)
    {
        flushColumn();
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

    newest = point;
}

void TraceBuilder::flushColumn()
{
    lineTo (top.x < bottom.x ? top : bottom);
    lineTo (top.x < bottom.x ? bottom : top);
}

void TraceBuilder::lineTo (juce::Point<float> point)
{
    if (std::exchange (pen, point) != point)
        path.lineTo (point);
}

juce::Path TraceBuilder::finish()
{
    flushColumn();
    lineTo (newest);
    return std::move (path);
}

juce::Path makeTracePath (std::span<const float> values, juce::Rectangle<float> area)
{
    const auto pointAt = [&] (size_t i) {
        return area.getRelativePoint ((float) i / (float) (values.size() - 1), 0.5f - 0.5f * drawableLevel (values[i]));
    };

    TraceBuilder trace (pointAt (0));

    for (size_t i = 1; i < values.size(); ++i)
        trace.add (pointAt (i));

    return trace.finish();
}

void strokeTrace (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, { thickness, juce::PathStrokeType::beveled });
}

} // namespace Thudmesh
