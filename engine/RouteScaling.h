#pragma once

#include "model/Choices.h"
#include "model/Limits.h"
#include "model/Parameters.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Thudmesh
{

inline constexpr std::array<ModSource, numLfos> lfoSources { ModSource::lfo1, ModSource::lfo2 };

/** The LFOs and the pad's axes swing from -1 to 1, the macros and the envelopes from 0 to 1. */
constexpr bool swingsBothWays (ModSource source) noexcept
{
    return std::ranges::find (lfoSources, source) != lfoSources.end() || source == ModSource::padX
           || source == ModSource::padY;
}

/** How a row of the matrix turns its source into an offset of its destination: (source + shift) x depth. */
struct RouteScaling
{
    /** The offsets at the lowest and at the highest value of the source. */
    constexpr std::pair<float, float> reach (ModSource source) const noexcept
    {
        return { ((swingsBothWays (source) ? -1.0f : 0.0f) + shift) * depth, (1.0f + shift) * depth };
    }

    float shift = 0, depth = 0;
};

/** From the row's Amount and Mix and the source's own Amount (an LFO's; 100 for the rest), all in percent. A unipolar
    row lifts a source that swings both ways to 0..1. */
constexpr RouteScaling routeScaling (ModSource source, bool bipolar, float amount, float mix,
                                     float sourceAmount = 100) noexcept
{
    const auto depth = amount / 100.0f * (mix / 100.0f) * (sourceAmount / 100.0f);
    return swingsBothWays (source) && ! bipolar ? RouteScaling { 1.0f, 0.5f * depth } : RouteScaling { 0.0f, depth };
}

/** Row `row`'s scaling with this Amount, through `read`, which gives a global parameter's plain value. */
template <typename Read>
RouteScaling readRouteScaling (int row, ModSource source, float amount, Read&& read)
{
    const auto lfo = std::ranges::find (lfoSources, source);
    const float sourceAmount =
        lfo != lfoSources.end() ? read (lfoParam (Global::lfo1Amount, (int) (lfo - lfoSources.begin()))) : 100.0f;

    return routeScaling (source, read (modRowParam (Global::mod0Bipolar, row)) > 0.5f, amount,
                         read (modRowParam (Global::mod0Mix, row)), sourceAmount);
}

} // namespace Thudmesh
