/*
 * Runs a stereo signal through a chain in a fixed order, one frame at a time. `update` turns the
 * slot's parameters into settings and `process` applies the latest ones, so an `update` has to
 * come before the first frame. The band-pass, distortions and filter keep their own settings and
 * state, while those of the enhancer and the compressor live in the module itself. `reset` clears
 * the state of the whole chain; `noteOn` clears just what rings in the distortions and the filter.
 */
#pragma once

#include "engine/dsp/Compressor.h"
#include "engine/modules/Module.h"
#include "engine/modules/PhatStages.h"

namespace Thudmesh
{

/** A fixed strip: band-pass, three distortions, filter, bass enhancer, compressor. */
class PhatFilterModule final : public Module
{
public:
    explicit PhatFilterModule (const ModuleSetup& setup)
        : Module (setup), distortions (makeArray<PhatDistortion, numDistortions> (setup.arena, sampleRate)),
          filter (setup.arena, sampleRate)
    {}

    void update() noexcept override
    {
        bandpass.update (slot, sampleRate);

        // The index picks the parameters of a stage, so the array order is both the knob order and
        // the order in the signal path.
        for (int stage = 0; auto& distortion : distortions)
            distortion.update (slot, stage++);

        filter.update (slot, sampleRate);
        updateEnhancer();
        updateCompressor();
    }

    Stereo process (Stereo x) noexcept override
    {
        x = bandpass.processPhatBandpass (x);

        for (auto& distortion : distortions)
            x = distortion.processPhatDistortion (x);

        // The enhancer comes after the filter, so the bass it adds is not shaped by the filter's
        // cutoff.
        x = enhance (filter.processPhatFilterStage (x));
        // The channels share the settings but have a detector each, so a loud left side does not
        // turn down the right.
        return { processAdvancedCompressor (detectors[0], x.left, compressor),
                 processAdvancedCompressor (detectors[1], x.right, compressor) };
    }

    void reset() noexcept override
    {
        bandpass.reset();
        resetEach (distortions);
        filter.reset();
        enhancerState.reset();
        detectors = {};
    }

    // The band-pass, the enhancer's lowpass and the detectors run on across notes, which avoids a
    // jump in level at the start of one.
    void noteOn() noexcept override
    {
        for (auto& distortion : distortions)
            distortion.clearRinging();

        filter.clearRinging();
    }

private:
    static constexpr std::size_t numDistortions = 3;

    void updateEnhancer() noexcept
    {
        constexpr float fullLevel = 0.6f;

        addsHarmonics = slot.choice<PhatEnhancerType> (Param::utilDonkeyEnhanceType) == PhatEnhancerType::harmonic;
        // The level scales the bass that `enhance` adds: a knob at 50 percent gives 0.6 * 0.5 =
        // 0.3.
        enhancerLevel = fullLevel * fromPercent (slot.modulated (Param::utilDonkeyEnhance));
        enhancerLowpass.get (slot.modulated (Param::utilDonkeyEnhanceTune), sampleRate);
    }

    /** One knob lowers the threshold and raises the ratio and the makeup together. */
    void updateCompressor() noexcept
    {
        // What sets the compressor types apart. The threshold and makeup ranges are common to
        // them.
        struct Character
        {
            float steepestRatio, attackMs;
        };

        constexpr Character fet { 10.0f, 2.0f }, vca { 6.0f, 8.0f }, opto { 4.0f, 20.0f };
        constexpr float lowestThresholdDb = -30.0f, fullMakeupDb = 6.0f;

        // The array must keep the order of the type parameter's choices, and the index is used
        // unchecked, so a further choice needs an entry here.
        const auto character = std::array { fet, vca, opto }[(std::size_t) slot.index (Param::utilDonkeyCompType)];
        const auto amount = fromPercent (slot.modulated (Param::utilDonkeyCompAmount));

        // At amount 0 the threshold is 0 dB, the ratio 1 and the makeup 0 dB. At amount 1 the
        // first type reaches -30 dB, 10 and 6 dB.
        compressor = { .thresholdDb = lowestThresholdDb * amount,
                       .ratio = crossfade (1.0f, character.steepestRatio, amount),
                       .ballistics = ballistics.get (character.attackMs, slot.modulated (Param::utilDonkeyCompRelease),
                                                     sampleRate),
                       .makeupGain = makeup.get (fullMakeupDb * amount) };
    }

    Stereo enhance (Stereo x) noexcept
    {
        constexpr float harmonicDrive = 2.5f, cleanGain = 2.0f;
        // The lowpass runs even at level 0, so its state follows the signal and is up to date when
        // the knob is raised.
        const auto bass = processOnePoleLowpass (enhancerState, x, *enhancerLowpass);
        // Clipping the driven bass creates overtones; the clean path adds the bass itself, at most
        // 0.6 * 2 = 1.2 times. A value that is not finite becomes zero here, before it can reach
        // the detectors.
        return finiteOrZero (x + enhancerLevel * (addsHarmonics ? softClip (harmonicDrive * bass) : cleanGain * bass));
    }

    PhatBandpass bandpass;
    std::array<PhatDistortion, numDistortions> distortions;
    PhatFilterStage filter;

    bool addsHarmonics = false;
    float enhancerLevel = 0.0f;
    Memo<&OnePoleCoefficients::make> enhancerLowpass;
    StereoOnePoleState enhancerState;

    CompressorSettings compressor {};
    Memo<&Ballistics::make> ballistics;
    Memo<&dbToGain> makeup;
    PerChannel<CompressorDetector> detectors;
};

} // namespace Thudmesh
