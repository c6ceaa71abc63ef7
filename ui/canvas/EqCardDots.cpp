/*
 * Finds, moves, adds and removes the dots of an EQ's bands straight on its card. Each operation
 * builds an EqCard, which reads the band values once with modulation included, and uses its plot
 * to turn canvas points into bands, frequencies and gains. Moves go to the live parameters through
 * setShownValue, while adding and removing go through PatchOperations.
 */
#include "ui/canvas/EqCardDots.h"

#include "plugin/PatchOperations.h"
#include "plugin/ShownParameters.h"
#include "ui/common/EqShape.h"
#include "ui/common/ShownValue.h"

namespace Thudmesh
{
namespace
{
constexpr float dotReach = 7.0f; // pixels

/** The bands of one card as its face shows them. */
struct EqCard
{
    EqCard (const ShownParameters& source, const PatchSnapshot& patch, int slot)
        : shape (EqShape::read (
            [&] (Param param) {
                return shownValueOf (source, { slot, param }).plain;
            })),
          plot { CardGeometry::faceArea (patch[slot].bounds) }
    {}

    std::optional<int> bandAt (juce::Point<int> point) const { return shape.findDotAt (plot, point, dotReach); }
    float frequencyAt (juce::Point<int> point) const { return shape.frequencyFor (plot, (float) point.x); }
    float gainAt (juce::Point<int> point) const { return shape.gainFor (plot, (float) point.y); }

    EqShape shape;
    ResponsePlot plot;
};

/** Leaves room for the modulation, which the dot includes: otherwise it would jump away as it is picked up. */
void setShownValue (const ShownParameters& source, ParamRef param, float shown)
{
    // The subtraction is in the 0 to 1 range: a point at 0.7 with a travel of 0.2 stores 0.5,
    // which the modulation brings back to 0.7. Near the ends the clamp wins, so the dot may stop
    // short of the mouse.
    auto& parameter = source.getLiveParameters().object (param);
    const auto position = parameter.convertTo0to1 (shown) - shownValueOf (source, param).travel;
    const LiveParameters::Edit edit;
    parameter.setValueNotifyingHost (std::clamp (position, 0.0f, 1.0f));
}
} // namespace

std::optional<EqDot> findEqCardDotAt (const ShownParameters& source, const PatchSnapshot& patch, const CardStack& stack,
                                      juce::Point<int> point)
{
    // Goes from the top down, so where dots of two EQ cards overlap, the upper card's is taken.
    for (const auto slot : stack.fromTop())
        if (const auto& node = patch[slot];
            node.type.is (ModuleKind::eq) && node.isExpanded() && node.bounds.contains (point))
            if (const auto band = EqCard (source, patch, slot).bandAt (point))
                return EqDot { slot, *band };

    return {};
}

void moveEqCardDot (const ShownParameters& source, const PatchSnapshot& patch, EqDot dot, juce::Point<int> point)
{
    const EqCard card (source, patch, dot.slot);

    // The host can take the band away in mid-drag.
    if (! patch[dot.slot].type.is (ModuleKind::eq) || dot.band >= card.shape.numBands())
        return;

    setShownValue (source, { dot.slot, eqParam (Param::eqFreq1, dot.band) }, card.frequencyAt (point));

    // A pass filter's dot moves only sideways, since its gain is left alone.
    if (! card.shape.bands[(size_t) dot.band].isPassFilter())
        setShownValue (source, { dot.slot, eqParam (Param::eqGain1, dot.band) }, card.gainAt (point));
}

void addOrRemoveEqBand (Uses<const ShownParameters, PatchOperations> plugin, const PatchSnapshot& patch, int slot,
                        juce::Point<int> point)
{
    auto& operations = plugin.get<PatchOperations>();
    const EqCard card (plugin.get<const ShownParameters>(), patch, slot);

    if (const auto band = card.bandAt (point))
        operations.removeEqBand (slot, *band);
    else
        operations.addEqBand (slot, card.frequencyAt (point), card.gainAt (point));
}
} // namespace Thudmesh
