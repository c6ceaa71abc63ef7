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

juce::Path makeTracePath (const SignalTrace& trace, juce::Rectangle<float> area)
{
    constexpr int size = AnalysisRing::size;

    const auto first = trace.begin();
    const auto pointAt = [&] (auto value)
    { return area.getRelativePoint ((float) (value - first) / (size - 1), 0.5f - 0.5f * *value); };
    const int columns = std::clamp ((int) area.getWidth(), 1, size);

    juce::Path path;
    path.startNewSubPath (pointAt (first));

    for (int column = 0; column < columns; ++column)
    {
        const auto [lowest, highest] =
            std::minmax_element (first + column * size / columns, first + (column + 1) * size / columns);
        path.lineTo (pointAt (std::min (lowest, highest)));
        path.lineTo (pointAt (std::max (lowest, highest)));
    }

    path.lineTo (pointAt (trace.end() - 1));
    return path;
}

void strokeTrace (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, { thickness, juce::PathStrokeType::beveled });
}

} // namespace Thudmesh
