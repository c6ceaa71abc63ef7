#pragma once

namespace Thudmesh
{

/** Attack, hold, decay, sustain and release as one-pole segments.

    Level and coefficients are double: in float the step of a long attack falls below the level's resolution, and
    the attack never ends.
*/
struct ModEnvelope
{
    static constexpr double arrivalDistance = 0.001; // a one-pole segment never quite reaches its target
    static constexpr double silentLevel = 0.0005;
    static constexpr double shortestHoldMs = 0.5;

    struct Coefficients
    {
        static Coefficients make (float attackMs, float holdMs, float decayMs, float sustainPercent, float releaseMs,
                                  double sampleRate) noexcept;

        double attack, decay, release, sustain, holdMs, msPerFrame;

        bool operator== (const Coefficients&) const = default;
    };

    enum class Stage
    {
        idle,
        attack,
        hold,
        decay,
        sustain,
        release
    };

    void reset() noexcept { *this = {}; }

    /** Starts the attack from silence, with the gate taken as open. */
    void retrigger() noexcept { *this = { Stage::attack, 0.0, 0.0, true }; }

    /** One frame; gives the level, 0..1. */
    float process (bool gate, const Coefficients& c) noexcept
    {
        if (gate != gateWasOn)
            followGate (gate);

        return stage == Stage::idle ? 0.0f : advance (c);
    }

    /** True if frames whose gate is `gate` leave the state as it is, and the level at `steadyLevel`. */
    bool isSteady (bool gate, const Coefficients& c) const noexcept
    {
        return gate == gateWasOn && (stage == Stage::idle || (stage == Stage::sustain && level == c.sustain));
    }

    float steadyLevel() const noexcept { return stage == Stage::idle ? 0.0f : (float) level; }

    bool operator== (const ModEnvelope&) const = default;

    Stage stage = Stage::idle;
    double level = 0.0;
    double holdElapsedMs = 0.0;
    bool gateWasOn = false;

private:
    void followGate (bool gate) noexcept;
    float advance (const Coefficients&) noexcept;
};

inline void ModEnvelope::followGate (bool gate) noexcept
{
    gateWasOn = gate;

    if (gate)
        stage = Stage::attack;
    else if (stage != Stage::idle)
        stage = Stage::release;
}

inline float ModEnvelope::advance (const Coefficients& c) noexcept
{
    const auto approach = [this] (double target, double keep) { level = (1.0 - keep) * target + keep * level; };
    const auto stageAfterPeak = [&] { return level <= c.sustain + arrivalDistance ? Stage::sustain : Stage::decay; };

    switch (stage)
    {
        case Stage::attack:
            approach (1.0, c.attack);
            holdElapsedMs = 0.0;

            if (level >= 1.0 - arrivalDistance)
                stage = c.holdMs > shortestHoldMs ? Stage::hold : Stage::decay;
            break;

        case Stage::hold:
            level = 1.0;
            holdElapsedMs += c.msPerFrame;

            if (holdElapsedMs >= c.holdMs)
                stage = stageAfterPeak();
            break;

        case Stage::decay:
            approach (c.sustain, c.decay);
            stage = stageAfterPeak();
            break;

        case Stage::sustain: level = c.sustain; break;

        case Stage::release:
            approach (0.0, c.release);

            if (level <= silentLevel)
            {
                stage = Stage::idle;
                level = 0.0;
            }
            break;

        case Stage::idle: break;
    }

    return (float) level;
}

} // namespace Thudmesh
