#pragma once

#include <algorithm>
#include <optional>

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

} // namespace Thudmesh
