#pragma once

#include "engine/dsp/ModEnvelope.h"

namespace Thudmesh
{

/** Delay, attack, decay, sustain and release, up to a height that may change while it runs.
    It works in double for the same reason as ModEnvelope.
*/
class AutoFilterEnvelope
{
public:
    using Coefficients = EnvelopeSegments;

    /** Takes this frame's gate; true when it has just opened. Without `retrigger`, an envelope that is still running
        does not wait for the delay again.
    */
    bool followGate (bool gate, bool retrigger, int delayFrames) noexcept;

    /** Has the attack begin after a delay, from where the level stands or from 0. */
    void start (int delayFrames, bool fromZero) noexcept;

    /** One frame; gives the level, 0..1. */
    float advance (double height, const Coefficients&) noexcept;

private:
    enum class Stage
    {
        idle,
        attack,
        decay,
        sustain,
        release
    };

    bool gateWasOn = false;
    Stage stage = Stage::idle;
    double level = 0.0;
    int countdown = 0;
};

} // namespace Thudmesh
