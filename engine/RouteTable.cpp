#include "engine/RouteTable.h"

#include <algorithm>

namespace Thudmesh
{

namespace
{
std::size_t sourceOf (const Connection& cable) noexcept
{
    // A cable from nowhere stays in the list: as the last one it is still a Ring Mod's modulator.
    if (! isSlot (cable.src))
        return cable.src == inputNode ? Signals::input : Signals::silence;

    return cable.port > 0 ? Signals::bandOut (cable.src, std::min (cable.port, numSplitBands) - 1)
                          : Signals::out (cable.src);
}
} // namespace

RouteTable::RouteTable (std::span<const Connection> cables)
{
    for (const auto& cable : cables)
    {
        if (! isSlot (cable.dest) && cable.dest != outputNode)
            continue;

        const auto source = sourceOf (cable);
        const auto isLate = isSlot (cable.src) && cable.src >= cable.dest;
        routes[(std::size_t) cable.dest].push_back ({ source, cable.amount / maxCableAmount, isLate ? 1u : 0u });

        if (isSlot (cable.dest))
            fed[(std::size_t) cable.dest] = true;

        if (isLate)
            lateSources.push_back (source);
    }
}

} // namespace Thudmesh
