#pragma once

#include "engine/dsp/DelayLine.h"

#include <cstdint>

namespace Thudmesh
{

/** Transposes by reading a delay line faster or slower than it is written.

    When the read point has drifted too far it jumps by about one window, to the place where the waveform matches
    best, and crossfades. A jump waits while it would skip or repeat a transient.
*/
class PitchShifter
{
public:
    /** The spans that follow from the window's length. */
    struct Window
    {
        static Window make (float milliseconds, double sampleRate) noexcept;

        double length;   // frames of a jump
        double minDelay; // frames that the read point keeps from the input, so that there is something to match
        int matchLength; // analysis samples that are compared
        int searchReach; // analysis samples searched on either side of the target
    };

    PitchShifter (Arena&, double sampleRate);

    void resetPitchShifter() noexcept;

    /** One frame. The pitch ratio glides towards `targetRatio` by the share `smoothing`. */
    Stereo processPitchShifter (Stereo input, float targetRatio, float smoothing, const Window&) noexcept;

private:
    void analyse (float mono) noexcept;
    void guardReadPoint() noexcept;
    void moveReadPoints (double drift) noexcept;
    bool isSpliceDue (const Window&) const noexcept;
    bool mustSpliceWait (double target) const noexcept;
    void splice (double target, const Window&) noexcept;
    int findBestMatch (int centre, const Window&) const noexcept;
    Stereo readCrossfaded() noexcept;
    double withinBuffer (double delay) const noexcept;

    PerChannel<DelayLineState> buffers;

    // Both at an eighth of the sample rate
    DelayLineState analysis;
    DelayLineState transientRecency; // the line's size at a transient, and one less in each cell after it

    int holdFrames;

    struct PitchShifterState
    {
        float decimationSum = 0.0f, analysisFast = 0.0f, analysisSlow = 0.0f;
        float levelFast = 0.0f, levelSlow = 0.0f; // at the read point
        int holdCount = 0;

        float ratio = 1.0f;
        double readDelay = 64.0, previousReadDelay = 0.0; // frames; 0 is the newest
        int crossfadeCount = 0, crossfadeLength = 0;

        std::int64_t sampleCount = 0;
    } state;
};

} // namespace Thudmesh
