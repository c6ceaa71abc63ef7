/*
 * Turns a filter's settings into the coefficients that `FilterVoice` reads. `update` is the way
 * in: it stores changed settings, works out the drive and lets `designType` fill in the members
 * that the type uses, with `designResonances` and `designComb` handling the types made of combs or
 * peaks. Members of other types keep old values, so a reader has to go by the stored type.
 */
#include "engine/dsp/FilterVoice.h"

namespace Thudmesh
{

void FilterDesign::update (const FilterSettings& newSettings) noexcept
{
    if (newSettings == settings)
        return;

    // Stored first, because `designType` and its helpers read the settings from the member. Sample
    // & hold gets no drive, as its drive percentage sets the hold rate instead.
    settings = newSettings;
    drive = FilterDriveCoefficients::make (settings.type == FilterType::sampleHold ? 0.0f : settings.drivePercent);
    designType();
}

void FilterDesign::designType() noexcept
{
    const auto hz = settings.cutoffHz;
    const auto resonance = settings.resonance;

    switch (settings.type)
    {
        case FilterType::bypass:
        case FilterType::lowpass:
        case FilterType::highpass:
        case FilterType::bandpass:
        case FilterType::notch:
        case FilterType::peak:
        case FilterType::diodeLp:
            classic = ClassicFilterCoefficients::make (settings.type, hz, resonance, settings.slope, sampleRate);
            break;

        case FilterType::allpass:
            allpass = computeAllpassCoefficients (hz, resonanceToQ (resonance), sampleRate);
            break;

        case FilterType::phaserPlus:
        case FilterType::phaserMinus:
            allpass = computeAllpassCoefficients (hz, phaserStageQ (resonance), sampleRate);
            break;

        case FilterType::combPlus:
        case FilterType::combMinus:
        case FilterType::flangerPlus:
        case FilterType::flangerMinus:
        case FilterType::resonator:
        case FilterType::resonatorEven:
        case FilterType::resonatorOdd:
        case FilterType::formant: designResonances(); break;

        // The cutoff is the modulation rate itself here, not a filter frequency.
        case FilterType::am: amCyclesPerFrame = hz / sampleRate; break;

        case FilterType::chorus:
            chorus = ChorusCoefficients::make (cutoffToSweepRate (hz), 100.0f * resonance, 100.0f, sampleRate);
            break;

        case FilterType::sampleHold:
        {
            constexpr float slowestHz = 0.2f, fastestHz = 20.0f;
            const auto rateHz = crossfade (slowestHz, fastestHz, fromPercent (settings.drivePercent));
            // At 48 kHz a drive of 0 percent holds for about 240000 frames and 100 percent for
            // 2400. At least one frame keeps the voice's countdown meaningful.
            holdFrames = std::max (1, (int) ((float) sampleRate / rateHz));
            break;
        }
    }
}

/** The types whose sound is a comb or a set of peaks. */
void FilterDesign::designResonances() noexcept
{
    const auto hz = settings.cutoffHz;
    const auto resonance = settings.resonance;

    switch (settings.type)
    {
        case FilterType::combPlus: designComb (true, HarmonicSeries::whole); break;
        case FilterType::combMinus: designComb (false, HarmonicSeries::whole); break;
        case FilterType::flangerPlus: designComb (true, HarmonicSeries::half); break;
        case FilterType::flangerMinus: designComb (false, HarmonicSeries::half); break;

        case FilterType::resonator:
            resonator = ResonatorCombCoefficients::make (hz, resonatorFeedback (resonance), sampleRate);
            break;

        case FilterType::resonatorEven:
            designPeaks (peaks, computeResonatorPeaks (hz, resonance, false), sampleRate);
            break;
        case FilterType::resonatorOdd:
            designPeaks (peaks, computeResonatorPeaks (hz, resonance, true), sampleRate);
            break;

        case FilterType::formant:
            designPeaks (peaks, computeFormantPeaks (cutoffToPosition (hz), resonance), sampleRate);
            break;

        default: break;
    }
}

void FilterDesign::designComb (bool positive, HarmonicSeries series) noexcept
{
    // The taper in `computeCombPeak` spans this requested count, even if the loop ends early, so a
    // tooth's gain does not depend on how many teeth fit below the limit.
    const auto count = limit (settings.numStages, 1, maxFilterStages);
    // `peaks` is shared with the resonator and formant types, and `add` appends, so the old
    // sections go first.
    peaks.count = 0;

    for (int i = 0; i < count; ++i)
    {
        const auto tooth = computeCombPeak (i, count, settings.cutoffHz, settings.resonance, positive, series);

        // Teeth rise in frequency with the index, so once one is too high the rest are too. If the
        // first one is, the cascade stays empty.
        if (tooth.hz >= highestCutoffRatio * (float) sampleRate)
            break;

        peaks.add (computePeakingCoefficients (tooth.hz, tooth.gainDb, tooth.q, sampleRate));
    }
}

} // namespace Thudmesh
