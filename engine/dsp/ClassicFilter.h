#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/OnePole.h"
#include "engine/dsp/Svf.h"
#include "model/Choices.h"

#include <span>

namespace Thudmesh
{

/** The items of a slope parameter. For Bandpass and Peak they choose the width instead. */
enum class FilterSlope
{
    db6,
    db12,
    db18,
    db24
};

/** What each slope multiplies the Q of Bandpass and Peak by. */
inline constexpr std::array filterWidthFactors { 0.4f, 1.0f, 2.2f, 4.5f };

/** The gain of the Peak type: flat at half resonance. */
constexpr float peakGainDb (float resonance) noexcept
{
    return (2.0f * resonance - 1.0f) * 18.0f;
}

/** Lowpass, Highpass, Bandpass, Notch and Peak. Any other type passes its input. */
struct ClassicFilterCoefficients
{
    static ClassicFilterCoefficients make (FilterType type, float cutoffHz, float resonance, FilterSlope slope,
                                           double sampleRate) noexcept
    {
        constexpr float peakQ = 1.4f;
        const auto width = filterWidthFactors[(std::size_t) slope];
        ClassicFilterCoefficients c { type, slope };

        if (type == FilterType::peak)
            c.peak = computePeakingCoefficients (cutoffHz, peakGainDb (resonance), peakQ * width, sampleRate);
        else if (type == FilterType::bandpass)
            c.svf = SvfCoefficients::make (cutoffHz, scaleResonanceQ (resonance, width), sampleRate);
        else
            c.svf = SvfCoefficients::make (cutoffHz, resonance, sampleRate);

        if (slope == FilterSlope::db6 || slope == FilterSlope::db18)
            c.onePole = OnePoleCoefficients::make (cutoffHz, sampleRate);

        return c;
    }

    FilterType type {};
    FilterSlope slope {};
    SvfCoefficients svf {};
    OnePoleCoefficients onePole {};
    BiquadCoefficients peak {};
};

template <typename Sample>
struct ClassicFilterState
{
    void reset() noexcept { *this = {}; }

    SvfState<Sample> main, second;
    BasicOnePoleState<Sample> onePole;
    BasicBiquadState<Sample> peak;
};

template <SvfMode mode, typename Sample>
inline Sample processSlopeFilter (ClassicFilterState<Sample>& state, Sample x,
                                  const ClassicFilterCoefficients& c) noexcept
{
    // Runs at 6 dB/oct too, so that a change of slope finds it settled.
    const auto twoPole = processSvf (state.main, x, c.svf, mode);

    if (c.slope == FilterSlope::db12)
        return twoPole;

    if (c.slope == FilterSlope::db24)
        return processSvf (state.second, twoPole, c.svf, mode);

    const auto source = c.slope == FilterSlope::db6 ? x : twoPole;
    return mode == SvfMode::lowpass ? processOnePoleLowpass (state.onePole, source, c.onePole)
                                    : processOnePoleHighpass (state.onePole, source, c.onePole);
}

/** A run in place, as processSlopeFilter frame by frame: a copy of the state can stay in registers. */
template <SvfMode mode, typename Sample>
inline void processSlopeRun (ClassicFilterState<Sample>& state, std::span<Sample> frames,
                             const ClassicFilterCoefficients& c) noexcept
{
    auto local = state;

    for (auto& x : frames)
        x = processSlopeFilter<mode> (local, x, c);

    state = local;
}

template <typename Sample>
inline Sample processClassicFilter (ClassicFilterState<Sample>& state, Sample x,
                                    const ClassicFilterCoefficients& c) noexcept
{
    switch (c.type)
    {
        case FilterType::lowpass: return processSlopeFilter<SvfMode::lowpass> (state, x, c);
        case FilterType::highpass: return processSlopeFilter<SvfMode::highpass> (state, x, c);
        case FilterType::bandpass: return processSvf (state.main, x, c.svf, SvfMode::bandpass);
        case FilterType::notch: return processSvf (state.main, x, c.svf, SvfMode::notch);
        case FilterType::peak: return processBiquadDf1 (state.peak, x, c.peak);
        default: return x;
    }
}

} // namespace Thudmesh
