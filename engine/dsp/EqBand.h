#pragma once

#include "engine/dsp/BiquadCascade.h"
#include "engine/dsp/EqShapes.h"
#include "engine/dsp/OnePole.h"

#include <optional>

namespace Thudmesh
{

/** One band, with the offsets of the whole EQ already applied. */
struct EqBandSettings
{
    EqBandType type = EqBandType::bell;
    float hz = 1000.0f;
    float gainDb = 0.0f;
    float q = 1.0f;
    int slopeIndex = 0;  // 6 dB/oct, and 6 more for each step
    float lowDb = 0.0f;  // M-Shape: the outer peaks' gain. M-Resonator: the reach downwards.
    float highDb = 0.0f; // M-Shape: the inner peaks' gain. M-Resonator: the reach upwards.
    EqResonatorMode resonatorMode = EqResonatorMode::regular;

    bool operator== (const EqBandSettings&) const = default;
};

/** A band is these stages in series; its response is the product of theirs. */
struct EqBandCoefficients
{
    static constexpr std::size_t maxSections = 16;

    static EqBandCoefficients make (const EqBandSettings&, double sampleRate) noexcept;

    std::optional<BiquadCoefficients> bellPeak;
    CascadeCoefficients<maxSections> cascade {};
    std::optional<OnePoleCoefficients> oddPole; // of a cut whose order is odd
    bool oddPoleIsHighpass = false;
};

class EqBandState
{
public:
    explicit EqBandState (Arena& arena) : cascade (arena, EqBandCoefficients::maxSections) {}

    void reset() noexcept
    {
        bellPeak.reset();
        cascade.reset();
        oddPole.reset();
    }

    Stereo process (Stereo x, const EqBandCoefficients& c) noexcept
    {
        if (c.bellPeak)
            x = processBiquadDf1 (bellPeak, x, *c.bellPeak);

        x = cascade.process (x, c.cascade);

        if (! c.oddPole)
            return x;

        return c.oddPoleIsHighpass ? processOnePoleHighpass (oddPole, x, *c.oddPole)
                                   : processOnePoleLowpass (oddPole, x, *c.oddPole);
    }

private:
    StereoBiquadState bellPeak;
    BiquadCascade cascade;
    StereoOnePoleState oddPole;
};

} // namespace Thudmesh
