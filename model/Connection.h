#pragma once

#include "model/Limits.h"

namespace Thudmesh
{
inline constexpr float maxCableAmount = 100.0f;

/** One cable. A damaged file may put any number into any field, so readers check before they index. */
struct Connection
{
    int src = inputNode;
    int dest = 0;
    float amount = maxCableAmount; ///< Percent.
    int port = 0;                  ///< 0 is the main output, 1 to 3 are the bands of a Band Split.

    bool operator== (const Connection&) const = default;
};
} // namespace Thudmesh
