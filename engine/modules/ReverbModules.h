#pragma once

#include "engine/dsp/FeedbackDelayNetwork.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/SpringReverb.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

/** Fades a reverb in again after its mode has changed. */
class ModeFade
{
public:
    explicit ModeFade (double sampleRate) noexcept : fadeTotal (std::max (1, framesIn (seconds, sampleRate))) {}

    /** The mode that comes next is taken as the first: it neither fades nor clears. */
    void reset() noexcept
    {
        lastMode.reset();
        fadeCount = 0;
    }

    /** True when the old mode's tail has to go. A change during a fade only restarts the fade. */
    bool detectChange (int mode) noexcept
    {
        if (std::exchange (lastMode, mode).value_or (mode) == mode)
            return false;

        return std::exchange (fadeCount, fadeTotal) == 0;
    }

    float nextGain() noexcept { return fadeCount > 0 ? 1.0f - (float) --fadeCount / (float) fadeTotal : 1.0f; }

private:
    static constexpr double seconds = 0.01;

    const int fadeTotal;
    int fadeCount = 0;
    std::optional<int> lastMode;
};

/** Hall and Plate from the framework's reverb, and Spring. That reverb allocates, so this is built in advance. */
class ReverbModule final : public Module
{
public:
    explicit ReverbModule (const ModuleSetup&);

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void reset() noexcept override;
    void noteOn() noexcept override;

private:
    Stereo processRoom (Stereo) noexcept;
    Stereo processSpringReverb (Stereo) noexcept;
    void clearTail() noexcept;

    ReverbMode mode {};
    float mix = 0.0f;
    ModeFade modeFade { sampleRate };

    juce::Reverb reverb;
    bool reverbHasRun = false; // since it was last cleared

    Memo<&Spring::designPair> springDesign;
    PerChannel<Spring> springState;
};

class AdvancedReverbModule final : public Module
{
public:
    explicit AdvancedReverbModule (const ModuleSetup& setup) : Module (setup), network (setup.arena, sampleRate) {}

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void reset() noexcept override;
    void noteOn() noexcept override;

private:
    AdvReverbMode mode {};
    float width = 0.0f, mix = 0.0f;
    FeedbackDelayNetwork::Coefficients design {};
    Memo<&OnePoleCoefficients::make> highpass, lowpass;

    ModeFade modeFade { sampleRate };
    FeedbackDelayNetwork network;
    StereoOnePoleState highpassState, lowpassState;
};

} // namespace Thudmesh
