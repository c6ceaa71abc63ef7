#pragma once

#include "engine/dsp/DistortionVoice.h"
#include "engine/dsp/FilterVoice.h"
#include "engine/modules/SlotContext.h"

// The larger stages of the PhatFilter's strip.

namespace Thudmesh
{

/** A highpass and a lowpass; whichever of the two frequencies is lower goes to the highpass. */
class PhatBandpass
{
public:
    void update (const SlotContext&, double sampleRate) noexcept;
    Stereo processPhatBandpass (Stereo) noexcept;
    void reset() noexcept;

private:
    bool isOn = false, isFat = false;
    float mix = 0.0f;
    Memo<&SvfCoefficients::make> highpass, lowpass;
    Memo<&OnePoleCoefficients::make> bass;
    StereoSvfState highpassState, lowpassState;
    StereoOnePoleState bassState;
};

/** A curve of the Distortion kind under a single knob. */
class PhatDistortion
{
public:
    PhatDistortion (Arena& arena, double sampleRate) : design (sampleRate), voice (arena, sampleRate) {}

    /** `stage` counts from 0. */
    void update (const SlotContext&, int stage) noexcept;
    Stereo processPhatDistortion (Stereo) noexcept;
    void reset() noexcept { voice.reset(); }
    void clearRinging() noexcept { voice.resonators.reset(); }

private:
    bool isOn = false;
    DistortionSettings settings;
    DistortionDesign design;
    DistortionVoice voice;
};

/** Most types are those of the Filter kind. Peak, the two combs and RingMod are its own. */
class PhatFilterStage
{
public:
    PhatFilterStage (Arena& arena, double sampleRate) : design (sampleRate), voice (arena, sampleRate) {}

    void update (const SlotContext&, double sampleRate) noexcept;
    Stereo processPhatFilterStage (Stereo) noexcept;
    void reset() noexcept;
    void clearRinging() noexcept;

private:
    Stereo processType (Stereo) noexcept;

    PhatFilterType type {};
    float resonance = 0.0f, mix = 0.0f;

    Memo<&computePeakingCoefficients> peak;
    StereoBiquadState peakState;

    ResonatorCombCoefficients comb {};
    Memo<&OnePoleCoefficients::make> damping;
    StereoOnePoleState dampingState;

    double ringCyclesPerFrame = 0.0;
    LfoPhase ringPhase;

    FilterDesign design;
    FilterVoice voice;
};

} // namespace Thudmesh
