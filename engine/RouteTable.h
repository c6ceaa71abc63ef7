#pragma once

#include "engine/dsp/Stereo.h"
#include "model/Connection.h"

#include <span>
#include <vector>

namespace Thudmesh
{

/** The latest frame of everything that a cable can start from, side by side.

    Slots run in order and overwrite their own entries, so a cable from a lower slot reads this frame and any other
    cable the frame before: feedback needs no second copy.
*/
struct Signals
{
    static constexpr std::size_t silence = 0, input = 1;

    static constexpr std::size_t out (int slot) noexcept { return input + 1 + (std::size_t) slot; }

    static constexpr std::size_t bandOut (int slot, int band = 0) noexcept
    {
        return out (numSlots) + (std::size_t) (slot * numSplitBands + band);
    }

    std::array<Stereo, input + 1 + numSlots*(1 + numSplitBands)> frames {};
};

/** A cable, ready to be summed. */
struct Route
{
    std::size_t source; // in Signals
    float gain;
};

inline Stereo sumRoutes (std::span<const Route> routes, const Signals& signals) noexcept
{
    Stereo sum {};

    for (const auto& route : routes)
        sum += route.gain * signals.frames[route.source];

    return sum;
}

/** The cables sorted by where they end. */
class RouteTable
{
public:
    RouteTable() = default;
    explicit RouteTable (std::span<const Connection> cables);

    /** The cables into a slot or `outputNode`, in the order of the cable list. */
    std::span<const Route> into (int node) const noexcept { return routes[(std::size_t) node]; }

private:
    std::array<std::vector<Route>, outputNode + 1> routes;
};

} // namespace Thudmesh
