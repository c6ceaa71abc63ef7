#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/DelayLine.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/OnePole.h"
#include "model/Choices.h"

#include <span>

namespace Thudmesh
{

/** A reverb tail: pre-delay, allpass diffusion, and four damped delay lines that feed each other. The lines' lengths
    drift slowly, so that the tail does not ring at fixed pitches.
*/
class FeedbackDelayNetwork
{
public:
    static constexpr std::size_t numLines = 4;

    struct Coefficients
    {
        static Coefficients make (AdvReverbMode, float sizePercent, float decayPercent, float depthPercent,
                                  float preDelayMs, double sampleRate) noexcept;

        // In frames
        std::array<float, numLines> delays;
        float swing, shortestDelay, preDelay;

        float feedback;
        double driftCyclesPerFrame;
    };

    FeedbackDelayNetwork (Arena&, double sampleRate);

    void reset() noexcept;

    /** The drift of the frames of a run, which `process` then takes one by one, in one vector pass: the sine and
        cosine of the lines' slow sweep.
    */
    void driftOverRun (std::span<Stereo> drifts, const Coefficients&) noexcept;

    /** The tail alone, at its full width, of a frame with its drift. */
    Stereo process (float mono, const Coefficients&, Stereo drift) noexcept;

private:
    Stereo diffuse (float x) noexcept;

    const BiquadCoefficients commonAllpass;
    const StereoBiquadCoefficients sideAllpasses;
    const OnePoleCoefficients dampingLowpass;

    DelayLineState preDelayLine;
    BasicDelayLine<numLines> fdnLines; // written together, so they share one index
    BiquadState commonDiffuser;
    StereoBiquadState sideDiffusers;
    std::array<OnePoleState, numLines> damping;
    LfoPhase drift;
};

} // namespace Thudmesh
