#pragma once

#include "ui/canvas/PatchSnapshot.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Thudmesh
{
/** Which card lies on which. It belongs to the view and is not saved. */
class CardStack
{
public:
    CardStack() { std::iota (displayOrder.rbegin(), displayOrder.rend(), inputNode); }

    void bringToFront (int node)
    {
        if (const auto place = std::ranges::find (displayOrder, node); place != displayOrder.end())
            std::rotate (displayOrder.begin(), place, place + 1);
    }

    std::span<const int> fromTop() const noexcept { return displayOrder; }

    std::span<const int> above (int node) const noexcept
    {
        return { displayOrder.begin(), std::ranges::find (displayOrder, node) };
    }

    int higherOf (int a, int b) const noexcept { return above (a).size() < above (b).size() ? a : b; }

    bool operator== (const CardStack&) const = default;

private:
    std::array<int, numNodes> displayOrder; // topmost first
};
} // namespace Thudmesh
