#pragma once

#include "engine/dsp/BiquadCascade.h"
#include "engine/dsp/BiquadChain.h"
#include "engine/dsp/EqShapes.h"
#include "engine/dsp/Memo.h"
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

    /** The bell's peak, the cascade and the odd pole: the most sections that a band puts in a chain. */
    static constexpr std::size_t maxChainSections = maxSections + 2;

    static EqBandCoefficients make (const EqBandSettings&, double sampleRate) noexcept;

    /** Which stages there are: two bands of one shape take the same states of a chain. */
    std::uint32_t shape() const noexcept
    {
        return (bellPeak ? 1u : 0u) | (oddPole ? 2u : 0u) | (std::uint32_t) cascade.count << 2;
    }

    /** Writes the stages as sections of a chain, on states from `firstState` on, and gives how many it wrote. The odd
        pole becomes a biquad of the same response.
    */
    std::size_t toSections (std::span<ChainSection> sections, std::uint32_t firstState) const noexcept;

    std::optional<BiquadCoefficients> bellPeak;
    CascadeCoefficients<maxSections> cascade {};
    std::optional<OnePoleCoefficients> oddPole; // of a cut whose order is odd
    bool oddPoleIsHighpass = false;
};

/** What a band's design works out from its gain and Q alone, kept on those inputs. */
struct EqBandMemory
{
    Memo<&eqShapeBlendFactor> blend;
    Memo<&PeakingShape::make> bellPeak;
};

/** A band's coefficients as `EqBandCoefficients::make` gives them, made again only when a setting differs, in place,
    and with what only the gain and Q reach kept while a route sweeps the frequency.
*/
class EqBandDesign
{
public:
    /** True if the coefficients were made again; false if they are those of these settings already. */
    bool make (const EqBandSettings&, double sampleRate) noexcept;

    /** The shape of the band's peak if the band is one peak, which only the frequency moves; else nullptr. */
    const PeakingShape* onePeak() const noexcept;

    const EqBandCoefficients& operator*() const noexcept { return coefficients; }
    const EqBandCoefficients* operator->() const noexcept { return &coefficients; }

private:
    EqBandCoefficients coefficients;
    EqBandSettings settings;
    double rate = 0.0;
    bool isMade = false;
    EqBandMemory memory;
};

} // namespace Thudmesh
