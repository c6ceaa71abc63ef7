#pragma once

#include "engine/dsp/Memo.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

/** Plays the trimmed region of the slot's sample, in a loop or once for each note. It ignores its input. */
class SampleModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void noteOn() noexcept override;
    void stopPlayback() noexcept override { rewind (false); }

    /** A source needs no input, so it plays on through silence. */
    void reset() noexcept override {}

private:
    void updateRegion (const juce::AudioBuffer<float>*) noexcept;
    void rewind (bool play) noexcept;
    void publishPosition() noexcept;

    Stereo playSampleFrame() noexcept;
    Stereo interpolateSampleCubic (double readPoint) const noexcept;
    Stereo readSampleClamped (int index) const noexcept;
    float envelopeGain (float progress) const noexcept;
    double stepAt (float progress) const noexcept;

    PerChannel<const float*> region {}; // its first frame
    int span = 0;                       // its length; 0 without a sample

    bool isLooping = true, isReversed = false;
    float fadeIn = 0.0f, fadeOut = 0.0f; // shares of the region
    float level = 0.0f, dcOffset = 0.0f, pitchEnvRange = 0.0f;
    double step = 0.0; // source frames per frame, before the pitch envelope
    const CurveTable* ampCurve = nullptr;
    const CurveTable* pitchCurve = nullptr;
    Memo<&dbToGain> editGain;
    Memo<&semitonesToRatio> pitchRatio;

    double samplePos = 0.0; // source frames played of the region
    bool samplePlaying = false;
};

} // namespace Thudmesh
