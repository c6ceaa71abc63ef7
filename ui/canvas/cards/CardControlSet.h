#pragma once

#include "plugin/Uses.h"
#include "ui/canvas/cards/CardControlSpec.h"
#include "ui/common/BoundKnob.h"

namespace Thudmesh
{

class FrequencyLink;
class PatchLayout;

/** The knobs and pills of one slot's card, and where they, their captions and their badges lie. */
class CardControlSet
{
public:
    struct Control
    {
        CardControlSpec spec;
        std::unique_ptr<BoundKnob> knob;
        juce::Rectangle<int> caption {}, badge {};
    };

    /** The controls become children of the card. */
    CardControlSet (Uses<const ShownParameters, const PatchLayout>, int slot, juce::Component& card);
    ~CardControlSet();

    /** Follows the slot's kind, type and tempo sync, and is cheap while they stay as they are. Returns whether any
        control was replaced or moved.
    */
    bool rebuildCardControls();

    std::span<const Control> all() const noexcept { return controls; }

    /** The index of the control at a point of the card, or -1. */
    int findCardControl (juce::Point<int>) const;

    /** -1 if there is no such control or it cannot be modulated. */
    int getModRow (int index) const;

    /** While this answers true, a Dual Filter's cutoffs move on their own even if they are linked. */
    std::function<bool()> isLinkSuspended;

private:
    /** All that decides which controls there are. */
    struct Signature
    {
        bool operator== (const Signature&) const = default;

        ModuleType type;
        bool tempoSynced = false;
    };

    Signature readSignature() const;
    bool isHeld() const;
    void replaceControls();
    std::unique_ptr<BoundKnob> makeKnob (CardControlSpec);
    void linkDualFilterCutoff (ParamRef moved);
    void layoutCardControls (ModuleType);

    const ShownParameters& shown;
    const LiveParameters& params;
    const PatchLayout& layout;
    const int slot;
    juce::Component& card;

    Signature signature; ///< Of the controls that there are.
    ModuleType laidOutFor;
    std::unique_ptr<FrequencyLink> cutoffLink;
    std::vector<Control> controls;

    JUCE_DECLARE_NON_COPYABLE (CardControlSet)
};

} // namespace Thudmesh
