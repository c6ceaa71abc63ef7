#pragma once

namespace Thudmesh
{

/** The top of the Bitcrusher's resolution switches its quantiser off. */
constexpr bool quantisesAt (float bits) noexcept
{
    constexpr float offAtBits = 24.5f;
    return bits < offAtBits;
}

} // namespace Thudmesh
