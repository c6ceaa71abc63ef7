#pragma once

#include "engine/dsp/BiquadCascade.h"
#include "engine/dsp/DelayLine.h"
#include "engine/dsp/FilterPeaks.h"

namespace Thudmesh
{

/** One period of the lowest pitch that a resonator comb is tuned to. */
inline constexpr double resonatorLineSeconds = 1.0 / lowestAudibleHz;

struct ResonatorCombCoefficients
{
    static ResonatorCombCoefficients make (float pitchHz, float feedback, double sampleRate) noexcept
    {
        constexpr float strongestFeedback = 0.97f;
        return { (float) sampleRate / std::max (pitchHz, lowestAudibleHz),
                 limit (feedback, -strongestFeedback, strongestFeedback) };
    }

    float delay; // frames
    float feedback;
};

inline float processResonatorComb (DelayLineState& line, float x, ResonatorCombCoefficients c) noexcept
{
    const auto y = finiteOrZero (x + c.feedback * line.read (c.delay));
    line.write (y);
    return y;
}

inline Stereo processResonatorComb (PerChannel<DelayLineState>& lines, Stereo x, ResonatorCombCoefficients c) noexcept
{
    return { processResonatorComb (lines[0], x.left, c), processResonatorComb (lines[1], x.right, c) };
}

/** Both channels' combs side by side, each tuned on its own. */
inline Stereo processResonatorComb (BasicDelayLine<numChannels>& lines, Stereo x,
                                    const PerChannel<ResonatorCombCoefficients>& c) noexcept
{
    const Stereo delayed { lines.readLine (0, c[0].delay), lines.readLine (1, c[1].delay) };
    const auto y = finiteOrZero (x + Stereo { c[0].feedback, c[1].feedback } * delayed);
    lines.write ({ y.left, y.right });
    return y;
}

/** Makes `cascade` one peaking section for each of `peaks`. */
template <std::size_t capacity>
void designPeaks (CascadeCoefficients<capacity>& cascade, std::span<const FilterPeak> peaks, double sampleRate) noexcept
{
    cascade.count = 0;

    for (const auto& peak : peaks)
        cascade.add (computePeakingCoefficients (peak.hz, peak.gainDb, peak.q, sampleRate));
}

/** The state of the three resonators that both the filters and the distortions offer. */
struct ResonatorState
{
    ResonatorState (Arena& arena, double sampleRate)
        : lines (makeArray<DelayLineState, numChannels> (arena, sampleRate, resonatorLineSeconds)),
          harmonics (arena, numResonatorPeaks)
    {}

    void reset() noexcept
    {
        resetEach (lines);
        harmonics.reset();
    }

    PerChannel<DelayLineState> lines; // Resonator
    BiquadCascade harmonics;          // Resonator Even and Odd
};

} // namespace Thudmesh
