#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

class LiveParameters;

/** The played part of a sample and its fades. Positions run from 0 to 1 over the whole sample. */
struct SampleTrim
{
    static SampleTrim read (const LiveParameters&, int slot);

    /** With the ends in order, however they were stored. */
    SampleTrim sorted() const noexcept;

    float length() const noexcept { return std::max (end - start, 1.0e-5f); }
    float fadeInEnd() const noexcept { return start + length() * fadeIn; }
    float fadeOutStart() const noexcept { return end - length() * fadeOut; }

    /** The gain that the fades give a position; 1 outside the played part. */
    float envelopeAt (float position) const noexcept;

    /** The position that plays after this many frames, or nothing if the part is a single frame. */
    std::optional<float> positionAfter (double framesPlayed, int numFrames) const noexcept;

    static constexpr float shortestFade = 0.0001f;

    float start = 0.0f, end = 1.0f;
    float fadeIn = 0.0f, fadeOut = 0.0f; ///< Shares of the played part.
    bool reversed = false;
};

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
