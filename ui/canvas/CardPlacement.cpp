#include "ui/canvas/CardPlacement.h"

#include "ui/canvas/CardGeometry.h"

namespace Thudmesh
{

namespace
{
constexpr int step = 8; // fine enough to tuck a card in beside another, coarse enough to search a full canvas
} // namespace

juce::Point<int> nearestFreeCorner (juce::Point<int> wanted, juce::Point<int> size,
                                    std::span<const juce::Rectangle<int>> taken)
{
    using namespace CardGeometry;

    const auto start = limitPosition (wanted, size.x, size.y);
    const auto isFree = [&] (juce::Point<int> corner)
    {
        const auto clearance = juce::Rectangle (corner.x, corner.y, size.x, size.y).expanded (cardGap);
        return std::ranges::none_of (taken, [&] (const auto& card) { return card.intersects (clearance); });
    };

    std::optional<juce::Point<int>> best;
    auto bestDistance = std::numeric_limits<int>::max(); // squared

    // Ring by ring outwards; a ring of radius r holds nothing nearer than r, which ends the search.
    for (int ring = 0; ring * step <= std::max (canvasWidth, canvasHeight) && ring * step * ring * step <= bestDistance;
         ++ring)
    {
        for (int i = -ring; i <= ring; ++i)
        {
            for (const auto offset :
                 { juce::Point (i, -ring), juce::Point (i, ring), juce::Point (-ring, i), juce::Point (ring, i) })
            {
                const auto corner = start + offset * step;
                const auto distance = offset.x * offset.x * step * step + offset.y * offset.y * step * step;

                if (distance < bestDistance && limitPosition (corner, size.x, size.y) == corner && isFree (corner))
                    best = corner, bestDistance = distance;
            }
        }
    }

    return best.value_or (start);
}

} // namespace Thudmesh
