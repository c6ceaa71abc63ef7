/*
 * Keeps a card's knobs and pills in step with what its slot holds and lays them out in a band
 * along the bottom edge. rebuildCardControls compares a fresh signature with the stored one: a
 * difference replaces the controls, and a new type also moves them. The signature has to be stored
 * before controls are made, since both their list and their accent colour are taken from it. For a
 * Dual Filter a link between the cutoffs is made too, and the knobs' user edits are passed on to
 * it.
 */
#include "ui/canvas/cards/CardControlSet.h"

#include "model/ModDestinations.h"
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"
#include "ui/canvas/CardGeometry.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/common/FrequencyLink.h"

namespace Thudmesh
{

CardControlSet::CardControlSet (Uses<const ShownParameters, const PatchLayout> plugin, int slotToUse,
                                juce::Component& parent)
    : shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      layout (plugin.get<const PatchLayout>()), slot (slotToUse), card (parent)
{}

// Defined here because the header only declares FrequencyLink, and unique_ptr needs the whole type
// to delete it.
CardControlSet::~CardControlSet() = default;

bool CardControlSet::rebuildCardControls()
{
    const auto wanted = readSignature();

    // Turning a type knob must not take it from under the mouse: the new set waits for the release.
    if (wanted != signature && ! isHeld())
    {
        signature = wanted;
        replaceControls();
    }
    else if (wanted.type == laidOutFor)
    {
        // While a held knob delays the replacement, the first call with a new type falls through
        // and lays the old controls out for the new card height; later calls end here until the
        // release. A change of tempo sync alone waits here too.
        return false;
    }

    layoutCardControls (wanted.type);
    return true;
}

int CardControlSet::findCardControl (juce::Point<int> position) const
{
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].knob->getBounds().contains (position))
            return (int) i;

    return -1;
}

int CardControlSet::getModRow (int index) const
{
    return juce::isPositiveAndBelow (index, controls.size()) ? modRowOf (controls[(size_t) index].spec.param) : -1;
}

CardControlSet::Signature CardControlSet::readSignature() const
{
    const auto type = params.moduleTypeOf (slot);
    const auto sync = traitsOf (type).sync;
    // Types without a sync parameter report false, so for them the type alone decides.
    return { type, sync && params.isOn ({ slot, *sync }) };
}

bool CardControlSet::isHeld() const
{
    return std::ranges::any_of (controls, [] (const Control& control) { return control.knob->isMouseButtonDown(); });
}

void CardControlSet::replaceControls()
{
    controls.clear();
    cutoffLink.reset();

    if (signature.type.is (UtilityType::dualFilter))
    {
        const auto object = [this](Param param) -> auto&
        {
            return params.object ({ slot, param });
        };

        cutoffLink =
            std::make_unique<FrequencyLink> (FrequencyLink::Rule::keepRatio, object (Param::dualFilterLinkCutoff),
                                             object (Param::dualFilterACutoff), object (Param::dualFilterBCutoff));
    }

    for (const auto spec : buildCardControlSpec (signature.type, signature.tempoSynced))
        controls.push_back ({ spec, makeKnob (spec) });
}

std::unique_ptr<BoundKnob> CardControlSet::makeKnob (CardControlSpec spec)
{
    const ParamRef param { slot, spec.param };
    auto knob = std::make_unique<BoundKnob> (shown, accentColourOf (signature.type));

    if (spec.isPill())
        knob->makePill ("Off", "On");

    knob->hasChoiceMenu = true;
    knob->getEntryLabel = [this, spec] { return layout.getModuleTitle (slot) + ": " + spec.label; };
    knob->onUserEdit = [this, param] (float, float) { linkDualFilterCutoff (param); };

    knob->bind (param, spec.label);
    card.addAndMakeVisible (*knob);
    return knob;
}

void CardControlSet::linkDualFilterCutoff (ParamRef moved)
{
    // An unset callback counts as not suspended.
    if (cutoffLink != nullptr && ! (isLinkSuspended != nullptr && isLinkSuspended()))
        cutoffLink->userMoved (params.object (moved));
}

void CardControlSet::layoutCardControls (ModuleType type)
{
    constexpr int margin = 8, captionHeight = 15, badgeHeight = 16, pillHeight = 22;
    constexpr int bandWidth = CardGeometry::cardWidth - 2 * margin, bandHeight = 94;

    laidOutFor = type;

    // The band hangs from the card's bottom edge, and each row of buttons there takes some of its height.
    const auto& traits = traitsOf (type);
    // On a card 200 high the band starts at 200 - 4 - 94 = 102. Without button rows, caption and
    // badge take 15 and 16 of the 94 and leave 63 for the knob.
    juce::Rectangle<int> band { margin, (int) traits.height - 4 - bandHeight, bandWidth,
                                bandHeight - traits.numBottomRows() * CardGeometry::stripPitch };

    for (auto& control : controls)
    {
        // Divides the full width, not what is left of the band, so the columns are equal and a
        // remainder stays free at the right. With no controls the loop is not entered, and nothing
        // is divided by zero.
        auto column = band.removeFromLeft (bandWidth / (int) controls.size());
        control.caption = column.removeFromTop (captionHeight);
        control.badge = column.removeFromBottom (badgeHeight);

        if (control.spec.isPill())
            column = column.withSizeKeepingCentre (column.getWidth(), std::min (column.getHeight(), pillHeight));

        control.knob->setBounds (column);
    }
}

} // namespace Thudmesh
