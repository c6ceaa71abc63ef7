#pragma once

#include "ui/overlays/sample/SampleTrim.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

enum class SampleDragMode
{
    none,
    trimStart,
    trimEnd,
    fadeIn,
    fadeOut,
    pan,
    gain,
    pitch
};

/** A part of a sample, spread over a rectangle. */
struct SampleView
{
    float positionToX (float position) const noexcept;
    float xToPosition (float x) const noexcept;

    /** As positionToX, but what is out of view waits at the edge, where it can still be grabbed. */
    float handleX (float position) const noexcept;

    /** The drag that a press at this point starts. */
    SampleDragMode hitTestWave (juce::Point<int>, const SampleTrim&) const noexcept;

    /** The visible part after a step of the wheel, which leaves the position under x in place. */
    juce::Range<float> zoomed (float x, bool inwards) const noexcept;

    /** The visible part after the waveform was dragged to the right by some pixels. */
    juce::Range<float> panned (int pixels) const noexcept;

    juce::Rectangle<int> area;
    juce::Range<float> visible { 0.0f, 1.0f };
};

} // namespace Thudmesh
