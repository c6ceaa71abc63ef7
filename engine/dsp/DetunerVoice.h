#pragma once

#include "engine/dsp/DelayLine.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/Memo.h"

namespace Thudmesh
{

/** Transposes slightly with two moving taps, half a line apart: each is silent at the moment that it jumps. */
class DetunerVoice
{
public:
    DetunerVoice (Arena& arena, double sampleRate)
        : line (arena, sampleRate, lineSeconds), window (line.size() - 2.0), perWindow (1.0 / window)
    {}

    void reset() noexcept
    {
        line.reset();
        tapDelay1 = 0.0;
    }

    float processPitchVoice (float x, float semitones) noexcept
    {
        constexpr float inaudibleSemitones = 0.02f;

        const auto tapDelay2 = tapDelay1 + (tapDelay1 < 0.5 * window ? 0.5 : -0.5) * window;
        const auto weight = 0.5f * triangleWave ((float) (tapDelay1 * perWindow)) + 0.5f;
        const auto y = std::abs (semitones) < inaudibleSemitones
                           ? x
                           : crossfade (line.read (tapDelay2, 0.0), line.read (tapDelay1, 0.0), weight);

        tapDelay1 += 1.0 - ratio.get (semitones);
        tapDelay1 += tapDelay1 < 0.0 ? window : tapDelay1 >= window ? -window : 0.0;

        line.write (finiteOrZero (x));
        return y;
    }

private:
    static constexpr double lineSeconds = 0.1;

    DelayLineState line;
    const double window, perWindow; // frames that the taps move through, and its inverse
    Memo<&semitonesToRatio> ratio;
    double tapDelay1 = 0.0; // frames; a float would round the step of a few cents to another pitch
};

} // namespace Thudmesh
