#pragma once

#include "engine/dsp/FeedbackDelayNetwork.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/ModeFade.h"
#include "engine/dsp/SpringReverb.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

/** Hall and Plate from the framework's reverb, and Spring. The slot's RoomReverbs entry is that reverb.

    The message thread builds it when the slot comes to hold this module. Hall and Plate pass their input on until
    it is there, which is at most a block when the module is added while audio runs.
*/
class ReverbModule final : public Module
{
public:
    explicit ReverbModule (const ModuleSetup&);

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void processRun (std::span<Stereo> frames, RunSteps&) noexcept override;
    void reset() noexcept override;
    void noteOn() noexcept override;

private:
    Stereo processRoom (Stereo) noexcept;
    Stereo processSpringReverb (Stereo) noexcept;
    void clearTail() noexcept;

    ReverbMode mode {};
    float mix = 0.0f;
    ModeFade modeFade { sampleRate };

    juce::Reverb* room = nullptr;
    bool roomHasRun = false; // since it was last cleared

    Memo<&Spring::designPair> springDesign;
    Spring springState;
};

class AdvancedReverbModule final : public Module
{
public:
    explicit AdvancedReverbModule (const ModuleSetup& setup)
        : Module (setup), advancedReverbState (setup.arena, sampleRate)
    {}

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void processRun (std::span<Stereo> frames, RunSteps&) noexcept override;
    void reset() noexcept override;
    void noteOn() noexcept override;

private:
    Stereo processWithDrift (Stereo, Stereo drift) noexcept;

    AdvReverbMode mode {};
    float width = 0.0f, mix = 0.0f;
    FeedbackDelayNetwork::Coefficients design {};
    Memo<&OnePoleCoefficients::make> highpass, lowpass;

    ModeFade modeFade { sampleRate };
    FeedbackDelayNetwork advancedReverbState;
    StereoOnePoleState highpassState, lowpassState;
};

} // namespace Thudmesh
