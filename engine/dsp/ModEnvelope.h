#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace Thudmesh
{

/** What every ADSR here makes of its times: what a one-pole segment keeps of its level in a frame, and the
    sustain as a share. The modulation envelopes and the AutoFilter's make them alike.
*/
struct EnvelopeSegments
{
    static EnvelopeSegments make (float attackMs, float decayMs, float sustainPercent, float releaseMs,
                                  double sampleRate) noexcept;

    double attack, decay, release, sustain;
};

/** Attack, hold, decay, sustain and release as one-pole segments.

    Level and coefficients are double: in float the step of a long attack falls below the level's resolution, and
    the attack never ends.
*/
struct ModEnvelope
{
    /** Whether the gate is open in each of up to 64 frames, the first frame's in the lowest bit. */
    using Gates = std::uint64_t;

    /** The gates of `numFrames` frames that are all open. */
    static constexpr Gates allOpen (std::size_t numFrames) noexcept
    {
        return numFrames >= 8 * sizeof (Gates) ? ~Gates {} : (Gates { 1 } << numFrames) - 1;
    }

    static constexpr double arrivalDistance = 0.001; // a one-pole segment never quite reaches its target
    static constexpr double silentLevel = 0.0005;
    static constexpr double peakLevel = 1.0 - arrivalDistance; // where an attack ends
    static constexpr double shortestHoldMs = 0.5;

    /** The one-pole step of every stage of this and of the AutoFilter's envelope: `keep` of the level stays. */
    static constexpr double approach (double level, double target, double keep) noexcept
    {
        return (1.0 - keep) * target + keep * level;
    }

    /** A release's step, the same in both; true once it has fallen silent, which leaves the level at 0. */
    static bool releaseStep (double& level, double keep) noexcept
    {
        level = approach (level, 0.0, keep);

        if (! (level <= silentLevel))
            return false;

        level = 0.0;
        return true;
    }

    struct Coefficients : EnvelopeSegments
    {
        static Coefficients make (float attackMs, float holdMs, float decayMs, float sustainPercent, float releaseMs,
                                  double sampleRate) noexcept;

        /** Frames that only swing between attack and release, four made one step: for each pattern of their gates
            (the first frame's in the lowest bit), what takes the level before them to each one's. Only the rounding
            differs from stepping frame by frame.
        */
        struct Swings
        {
            static constexpr std::size_t span = 4;

            /** The pattern of the four gates from `frame` on. */
            static std::size_t patternAt (Gates gates, std::size_t frame) noexcept
            {
                return (std::size_t) (gates >> frame) & ((1u << span) - 1);
            }

            /** The level after one frame whose gate is `gate`. */
            double step (bool gate, double level) const noexcept { return add[gate][0] + keep[gate][0] * level; }

            /** The level after four frames of this pattern. */
            double over (std::size_t pattern, double level) const noexcept
            {
                return add[pattern][span - 1] + keep[pattern][span - 1] * level;
            }

            std::array<std::array<double, span>, 1 << span> keep, add;
        };

        /** The most frames that `Gates` holds and `passOver` takes at once. */
        static constexpr std::size_t longestPass = 64;

        double holdMs, msPerFrame;
        Swings swings;                          // made of attack and release
        double attackOverPass, releaseOverPass; // what each keeps of the way left over the longest pass

        bool operator== (const Coefficients& other) const noexcept
        {
            return attack == other.attack && decay == other.decay && release == other.release
                   && sustain == other.sustain && holdMs == other.holdMs && msPerFrame == other.msPerFrame;
        }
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

    /** Frames in which the gate alone picks attack or release, as `process` would step them, up to the first
        that would end either: a gate that opens and closes every few frames then costs no guess of the branch.
        Writes each level to `levels` unless it is null, and gives the number of frames taken.
    */
    std::size_t swing (Gates gates, std::size_t numFrames, float* levels, const Coefficients& c) noexcept;

    /** The state after frames that only swing between attack and release and whose levels nothing reads: taken
        whole, four frames a step, where no pattern of gates could end a stage within them. The sums are those of
        `swing`. Gives false, and leaves the state as it is, where a stage might end.
    */
    bool passOver (Gates gates, std::size_t numFrames, const Coefficients& c) noexcept;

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
    /** The state that `swing` carries from frame to frame. */
    struct Swinging
    {
        double level;
        bool isOpen, hasAttacked;
    };

    static std::size_t swingByFours (Gates, std::size_t numFrames, float* levels, const Coefficients&,
                                     Swinging&) noexcept;
    static std::size_t swingFrames (Gates, std::size_t frame, std::size_t numFrames, float* levels, const Coefficients&,
                                    Swinging&) noexcept;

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

inline std::size_t ModEnvelope::swing (Gates gates, std::size_t numFrames, float* levels,
                                       const Coefficients& c) noexcept
{
    if (stage != Stage::idle && stage != Stage::attack && stage != Stage::release)
        return 0;

    // The steps of `advance`: towards 1 while the gate is open, towards 0 once it has closed. From silence the
    // release's step keeps the level at 0, as idle does.
    Swinging swinging { level, gateWasOn, false };
    auto frame = swingByFours (gates, numFrames, levels, c, swinging);
    frame = swingFrames (gates, frame, numFrames, levels, c, swinging);

    level = swinging.level;
    gateWasOn = swinging.isOpen;
    stage = swinging.isOpen ? Stage::attack : swinging.level == 0.0 ? Stage::idle : Stage::release;
    holdElapsedMs = swinging.hasAttacked ? 0.0 : holdElapsedMs;
    return frame;
}

/** Four frames wait on one product and one sum instead of four of each. Stops before four in which a stage may end. */
inline std::size_t ModEnvelope::swingByFours (Gates gates, std::size_t numFrames, float* levels, const Coefficients& c,
                                              Swinging& swinging) noexcept
{
    constexpr auto span = Coefficients::Swings::span;
    std::size_t frame = 0;

    for (; frame + span <= numFrames; frame += span)
    {
        const auto pattern = Coefficients::Swings::patternAt (gates, frame);
        const auto& keepOver = c.swings.keep[pattern];
        const auto& addOver = c.swings.add[pattern];
        std::array<double, span> after {};

        for (std::size_t i = 0; i < span; ++i)
            after[i] = addOver[i] + keepOver[i] * swinging.level;

        // Only an attack rises and only a release falls: the highest and the lowest tell whether either may end.
        const auto highest = std::max (std::max (after[0], after[1]), std::max (after[2], after[3]));
        const auto lowest = std::min (std::min (after[0], after[1]), std::min (after[2], after[3]));

        if (highest >= peakLevel || lowest <= silentLevel)
            break;

        swinging.level = after[span - 1];
        swinging.isOpen = (pattern >> (span - 1)) != 0;
        swinging.hasAttacked |= pattern != 0;

        if (levels != nullptr)
            for (std::size_t i = 0; i < span; ++i)
                levels[frame + i] = (float) after[i];
    }

    return frame;
}

/** Frame by frame from `frame`, up to the one that ends a stage. */
inline std::size_t ModEnvelope::swingFrames (Gates gates, std::size_t frame, std::size_t numFrames, float* levels,
                                             const Coefficients& c, Swinging& swinging) noexcept
{
    for (; frame < numFrames; ++frame)
    {
        const auto gate = ((gates >> frame) & 1) != 0;
        const auto x = swinging.level;
        const auto next = c.swings.step (gate, x);

        // Bitwise, so that the only branch is the rare one out.
        const auto endsAttack = (unsigned) gate & (unsigned) (next >= peakLevel);
        const auto endsRelease = (unsigned) ! gate & (unsigned) (next <= silentLevel) & (unsigned) (x != 0.0);

        if ((endsAttack | endsRelease) != 0)
            break;

        swinging = { next, gate, swinging.hasAttacked || gate };

        if (levels != nullptr)
            levels[frame] = (float) next;
    }

    return frame;
}

inline bool ModEnvelope::passOver (Gates gates, std::size_t numFrames, const Coefficients& c) noexcept
{
    // Every step is rising in the level and an attack's lies above a release's, so the level can go no higher than
    // all attacks take it and no lower than all releases do. The margin is far wider than the rounding of the steps.
    constexpr double margin = 1.0 + 1e-9;
    const auto isMidway =
        (1.0 - level) * c.attackOverPass > arrivalDistance * margin && level * c.releaseOverPass > silentLevel * margin;

    if ((stage != Stage::attack && stage != Stage::release) || ! isMidway || numFrames == 0
        || numFrames > Coefficients::longestPass)
        return false;

    constexpr auto span = Coefficients::Swings::span;
    auto x = level;
    std::size_t frame = 0;

    for (; frame + span <= numFrames; frame += span)
        x = c.swings.over (Coefficients::Swings::patternAt (gates, frame), x);

    for (; frame < numFrames; ++frame)
        x = c.swings.step (((gates >> frame) & 1) != 0, x);

    level = x;
    gateWasOn = ((gates >> (numFrames - 1)) & 1) != 0;
    stage = gateWasOn ? Stage::attack : Stage::release;
    holdElapsedMs = (gates & allOpen (numFrames)) != 0 ? 0.0 : holdElapsedMs;
    return true;
}

inline float ModEnvelope::advance (const Coefficients& c) noexcept
{
    const auto approach = [this] (double target, double keep) { level = ModEnvelope::approach (level, target, keep); };
    const auto stageAfterPeak = [&] { return level <= c.sustain + arrivalDistance ? Stage::sustain : Stage::decay; };

    switch (stage)
    {
        case Stage::attack:
            approach (1.0, c.attack);
            holdElapsedMs = 0.0;

            if (level >= peakLevel)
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
            if (releaseStep (level, c.release))
                stage = Stage::idle;
            break;

        case Stage::idle: break;
    }

    return (float) level;
}

} // namespace Thudmesh
