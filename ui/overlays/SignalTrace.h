#pragma once

#include "engine/AnalysisRing.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** A line through a ring from its oldest value at the left to its newest; -1 to 1 spans the area's height.

    Of the values that share a pixel column only the lowest and the highest are joined, which looks the same
    and is far cheaper to stroke.
*/
juce::Path makeSignalTrace (const AnalysisRing&, juce::Rectangle<float> area);

/** The same for the mean of both channels. */
juce::Path makeSignalTrace (const StereoRing&, juce::Rectangle<float> area);

} // namespace Thudmesh
