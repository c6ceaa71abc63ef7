#pragma once

#include "engine/dsp/ChorusLine.h"
#include "engine/dsp/ClassicFilter.h"
#include "engine/dsp/FilterDrive.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/Random.h"
#include "engine/dsp/Resonators.h"

namespace Thudmesh
{

struct FilterSettings
{
    FilterType type = FilterType::bypass;
    float cutoffHz = 1000.0f;
    float resonance = 0.0f;    // 0..1
    float drivePercent = 0.0f; // S&H takes it as its rate
    FilterSlope slope = FilterSlope::db12;
    int numStages = 1;         // of the combs, flangers and phasers: see filterRangeToSlope
    float chorusOffset = 0.0f; // the right channel's lead, in cycles

    bool operator== (const FilterSettings&) const = default;
};

/** The coefficients of any filter type. One design serves both channels and every pass. */
class FilterDesign
{
public:
    explicit FilterDesign (double rate) noexcept : sampleRate (rate) {}

    /** Costs one comparison unless a setting differs. */
    void update (const FilterSettings&) noexcept;

private:
    friend class FilterVoice;

    void designType() noexcept;
    void designResonances() noexcept;
    void designComb (bool positive, HarmonicSeries) noexcept;

    double sampleRate;
    FilterSettings settings;

    // Only those of the current type are up to date.
    FilterDriveCoefficients drive;
    ClassicFilterCoefficients classic;
    BiquadCoefficients allpass {};
    ResonatorCombCoefficients resonator {};
    ChorusCoefficients chorus {};
    double amCyclesPerFrame = 0.0;
    int holdFrames = 1;
    CascadeCoefficients<maxFilterStages> peaks {};
};

/** The running state of one stereo filter of any type. Each type keeps its own, and finds it again after a switch. */
class FilterVoice
{
public:
    FilterVoice (Arena&, double sampleRate);

    /** The design's type, then its drive. */
    Stereo process (Stereo x, const FilterDesign& design) noexcept
    {
        return applyFilterDrive (processType (x, design), design.drive);
    }

    /** A run of frames in place, as `process` frame by frame. The cascades of peaks take it whole. */
    void processRun (std::span<Stereo> frames, const FilterDesign& design) noexcept;

    void reset() noexcept;

    /** Empties the comb, flanger and phaser cascades, which would otherwise ring on into the next note. */
    void clearCascades() noexcept;

    ResonatorState resonators;

private:
    struct SampleAndHold
    {
        StereoSvfState svf;
        Memo<&SvfCoefficients::make> design;
        RandomGenerator random;
        float cutoffFactor = 1.0f;
        int countdown = 0;
    };

    Stereo processType (Stereo x, const FilterDesign&) noexcept;
    Stereo processFormantFilter (Stereo x, const FilterDesign&) noexcept;
    Stereo processAmplitudeModulator (Stereo x, const FilterDesign&) noexcept;
    Stereo processDiodeLowpass (Stereo x, const FilterDesign&) noexcept;
    Stereo processPhaserCascade (Stereo x, const FilterDesign&, float sign) noexcept;
    Stereo processSampleAndHoldFilter (Stereo x, const FilterDesign&) noexcept;

    ClassicFilterState<Stereo> classic;
    StereoBiquadState allpass;
    std::array<StereoBiquadState, numFormants> formants;
    BiquadCascade comb, flanger, phaser;
    Stereo phaserFeedback {};
    LfoPhase amPhase;
    SampleAndHold sampleAndHold;
    ChorusLine chorusLine;
};

} // namespace Thudmesh
