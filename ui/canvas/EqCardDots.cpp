#include "ui/canvas/EqCardDots.h"

#include "plugin/ThudmeshAudioProcessor.h"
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
    EqCard (const ThudmeshAudioProcessor& processor, const PatchSnapshot& patch, int slot)
        : shape (EqShape::read (
            [&] (Param param) {
                return shownValueOf (processor, { slot, param }).plain;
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
void setShownValue (const ThudmeshAudioProcessor& processor, ParamRef param, float shown)
{
    auto& parameter = processor.params.object (param);
    const auto position = parameter.convertTo0to1 (shown) - shownValueOf (processor, param).travel;
    const LiveParameters::Edit edit;
    parameter.setValueNotifyingHost (std::clamp (position, 0.0f, 1.0f));
}
} // namespace

std::optional<EqDot> findEqCardDotAt (const ThudmeshAudioProcessor& processor, const PatchSnapshot& patch,
                                      const CardStack& stack, juce::Point<int> point)
{
    for (const auto slot : stack.fromTop())
        if (const auto& node = patch[slot];
            node.type.is (ModuleKind::eq) && node.isExpanded() && node.bounds.contains (point))
            if (const auto band = EqCard (processor, patch, slot).bandAt (point))
                return EqDot { slot, *band };

    return {};
}

void moveEqCardDot (ThudmeshAudioProcessor& processor, const PatchSnapshot& patch, EqDot dot, juce::Point<int> point)
{
    const EqCard card (processor, patch, dot.slot);

    // The host can take the band away in mid-drag.
    if (! patch[dot.slot].type.is (ModuleKind::eq) || dot.band >= card.shape.numBands())
        return;

    setShownValue (processor, { dot.slot, eqParam (Param::eqFreq1, dot.band) }, card.frequencyAt (point));

    if (! card.shape.bands[(size_t) dot.band].isPassFilter())
        setShownValue (processor, { dot.slot, eqParam (Param::eqGain1, dot.band) }, card.gainAt (point));
}

void addOrRemoveEqBand (ThudmeshAudioProcessor& processor, const PatchSnapshot& patch, int slot, juce::Point<int> point)
{
    const EqCard card (processor, patch, slot);

    if (const auto band = card.bandAt (point))
        processor.removeEqBand (slot, *band);
    else
        processor.addEqBand (slot, card.frequencyAt (point), card.gainAt (point));
}
} // namespace Thudmesh
