#pragma once

#include "engine/dsp/Math.h"
#include "model/Limits.h"

#include <algorithm>
#include <span>

namespace Thudmesh
{

/** Says when the input has been silent for three seconds: once for each stretch of silence. */
class SilenceDetector
{
public:
    explicit SilenceDetector (double sampleRate = defaultSampleRate) noexcept
        : silenceLimit ((int) (sampleRate * seconds))
    {}

    /** How many frames may go in one run if the reset is to fall on none but its first. */
    int safeRunLength() const noexcept
    {
        const auto framesLeft = silenceLimit - silenceCount;
        return std::max (1, (framesLeft > 0 ? framesLeft : silenceLimit) - 1);
    }

    /** As frame by frame: true if the silence elapses in any frame of the run, which is shorter than the limit. */
    bool elapsesWithin (std::span<const Stereo> run) noexcept
    {
        const auto lastLoud = std::find_if (run.rbegin(), run.rend(), isLoud);

        if (lastLoud == run.rend())
            return countSilent (run.size());

        // Only the silent frames before the first loud one can end a silence that has been going on.
        const auto firstLoud = (std::size_t) (std::ranges::find_if (run, isLoud) - run.begin());
        const auto elapsed = countSilent (firstLoud);
        silenceCount = 0;
        return countSilent ((std::size_t) (lastLoud - run.rbegin())) || elapsed;
    }

    /** Whether the silence in which the reset came goes on, so that more of it changes nothing here. */
    bool hasElapsed() const noexcept { return silenceCount >= silenceLimit; }

    /** The same for a run that holds only silence. */
    bool elapsesWithinSilence (std::size_t numFrames) noexcept { return countSilent (numFrames); }

    bool operator== (const SilenceDetector&) const = default;

private:
    static bool isLoud (Stereo input) noexcept
    {
        return std::abs (input.left) >= threshold || std::abs (input.right) >= threshold;
    }

    /** Counts silent frames in a row; true if the limit falls among them. */
    bool countSilent (std::size_t numFrames) noexcept
    {
        if (silenceCount >= silenceLimit || numFrames == 0)
            return false;

        const auto framesLeft = (std::size_t) (silenceLimit - silenceCount);
        silenceCount = (int) std::min ((std::size_t) silenceLimit, (std::size_t) silenceCount + numFrames);
        return numFrames >= framesLeft;
    }

    static constexpr double seconds = 3.0;
    static constexpr float threshold = 1.0e-6f; // -120 dB

    int silenceLimit;
    int silenceCount = 0;
};

} // namespace Thudmesh
