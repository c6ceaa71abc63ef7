/*
 * Builds a path from a private copy of the samples in one or two rings. Both overloads end in
 * traceThrough(), which makes the values drawable and reduces them to two points a column.
 */
#include "ui/overlays/SignalTrace.h"

namespace Thudmesh
{

namespace
{
using Samples = std::array<float, AnalysisRing::size>;

Samples copyOf (const AnalysisRing& ring)
{
    Samples samples;
    ring.copyLatest (samples);
    return samples;
}

juce::Path traceThrough (Samples samples, juce::Rectangle<float> area)
{
    // NaN needs its own test, as std::clamp would hand it back unchanged.
    for (auto& sample : samples)
        sample = std::isnan (sample) ? 0.0f : std::clamp (sample, -1.0f, 1.0f);

    const auto pointAt = [&] (Samples::iterator sample)
    {
        return area.getRelativePoint ((float) (sample - samples.begin()) / (AnalysisRing::size - 1),
                                      0.5f - 0.5f * *sample);
    };

    // At least one column avoids a division by zero, and no more columns than samples leaves none
    // of them empty.
    const int columns = std::clamp ((int) area.getWidth(), 1, AnalysisRing::size);

    juce::Path trace;
    trace.startNewSubPath (pointAt (samples.begin()));

    for (int column = 0; column < columns; ++column)
    {
        const auto [lowest, highest] =
            std::minmax_element (samples.begin() + column * AnalysisRing::size / columns,
                                 samples.begin() + (column + 1) * AnalysisRing::size / columns);
        // Iterators are compared here, not values: the earlier extreme comes first, so the line
        // never runs backwards.
        trace.lineTo (pointAt (std::min (lowest, highest)));
        trace.lineTo (pointAt (std::max (lowest, highest)));
    }

    trace.lineTo (pointAt (samples.end() - 1));
    return trace;
}
} // namespace

juce::Path makeSignalTrace (const AnalysisRing& ring, juce::Rectangle<float> area)
{
    return traceThrough (copyOf (ring), area);
}

juce::Path makeSignalTrace (const StereoRing& rings, juce::Rectangle<float> area)
{
    auto mean = copyOf (rings[0]);
    std::ranges::transform (mean, copyOf (rings[1]), mean.begin(),
                            [] (float left, float right) { return 0.5f * (left + right); });
    return traceThrough (mean, area);
}

} // namespace Thudmesh
