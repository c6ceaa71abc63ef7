/*
 * Runs the controls of one EQ band. bind() compares its binding with the last one and, only on a
 * change, shows, hides and reattaches knobs and boxes to the parameters of that slot and band.
 * showBand() separately takes in the shape and selection and dims the controls of a bypassed band.
 * Clicks on the header's icons change the patch directly and then call onEdited.
 */
#include "ui/overlays/eq/EqBandRow.h"

#include "engine/dsp/EqShapes.h"
#include "model/ModDestinations.h"
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/ShownParameters.h"

namespace Thudmesh
{

namespace
{
// These must hold what resized() places: the second knob row ends at 139 + 44 = 183 and the
// resonator's box at 211 + 22 = 233.
constexpr int collapsedHeight = 19, mShapeHeight = 200, mResonatorHeight = 237;
constexpr int knobHeight = 44, boxHeight = 22;
constexpr float bypassedAlpha = 0.35f;

constexpr int itemIdOf (EqBandType type) noexcept
{
    // A ComboBox uses id 0 for no selection, so ids are the type's value plus one. The ids that
    // ChoiceBox gives out match these while its items follow the enum's order.
    return (int) type + 1;
}
} // namespace

EqBandRow::ChoiceBox::ChoiceBox (Param param)
{
    for (const auto* item : specOf (param).items)
        addItem (item, getNumItems() + 1);
}

void EqBandRow::ChoiceBox::attachTo (juce::RangedAudioParameter* parameter)
{
    // A list left open would answer for the next parameter.
    hidePopup();
    attachment.reset();

    if (parameter != nullptr)
        attachment.emplace (*parameter, *this);
}

EqBandRow::EqBandRow (Uses<const ShownParameters, PatchLayout, PatchOperations> plugin, int bandIndex)
    : shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      layout (plugin.get<PatchLayout>()), operations (plugin.get<PatchOperations>()), band (bandIndex)
{
    freqKnob.acceptsNotes = true;

    // Added hidden: bind() shows the controls that the band needs.
    for (auto* control : std::initializer_list<Component*> { &freqKnob, &gainKnob, &qKnob, &lowGainKnob, &highGainKnob,
                                                             &typeBox, &slopeBox, &resModeBox })
        addChildComponent (control);
}

bool EqBandRow::hasGainKnob() const noexcept
{
    // Reads binding unchecked, as does hasSecondKnobRow(); bind() calls them only once it knows
    // that the row is expanded.
    return binding->type != EqBandType::lowPass && binding->type != EqBandType::highPass
           && binding->type != EqBandType::mShape;
}

bool EqBandRow::hasSecondKnobRow() const noexcept
{
    return binding->type == EqBandType::mShape || binding->type == EqBandType::mResonator;
}

const char* EqBandRow::getQCaption() const noexcept
{
    return binding && binding->type == EqBandType::mShape ? "Width" : "Q";
}

bool EqBandRow::bind (std::optional<Binding> newBinding)
{
    // Compares the old binding with the new one while storing it; an equal one leaves all controls
    // and their attachments alone.
    if (std::exchange (binding, newBinding) == newBinding)
        return false;

    // A collapsed row stays visible for its header, yet lets go of its parameters like an unbound
    // one.
    const bool expanded = binding && ! binding->collapsed;

    bindKnob (freqKnob, Param::eqFreq1, expanded, "Freq");
    bindKnob (gainKnob, Param::eqGain1, expanded && hasGainKnob(), "Gain");
    bindKnob (qKnob, Param::eqQ1, expanded, getQCaption());
    bindKnob (lowGainKnob, Param::eqLowGain1, expanded && hasSecondKnobRow(), "Out");
    bindKnob (highGainKnob, Param::eqHighGain1, expanded && hasSecondKnobRow(), "In");

    bindBox (typeBox, Param::eqType1, expanded);
    bindBox (slopeBox, Param::eqSlope1, expanded);
    bindBox (resModeBox, Param::eqResMode1, expanded && binding->type == EqBandType::mResonator);

    if (expanded)
        offerBandTypes();

    setVisible (binding.has_value());
    return true;
}

void EqBandRow::bindKnob (BoundKnob& knob, Param first, bool shown, const char* caption)
{
    knob.setVisible (shown);

    if (! shown)
    {
        knob.unbind();
        return;
    }

    // A knob that stays keeps its gesture when the band's type changes under it.
    if (knob.getParam() != ref (first))
        knob.bind (ref (first));

    // Renewed even when the knob stays bound, since a change of type can turn the caption from Q
    // to Width. The slot is copied, so the label does not depend on binding later.
    knob.getEntryLabel = [this, caption, slot = binding->slot]
    { return layout.getModuleTitle (slot) + ": Band " + juce::String (band + 1) + " " + caption; };
}

void EqBandRow::bindBox (ChoiceBox& box, Param first, bool shown)
{
    box.setVisible (shown);
    box.attachTo (shown ? &params.object (ref (first)) : nullptr);
}

/** An Easy band offers only the types that its role keeps; the middle one is always a Bell. */
void EqBandRow::offerBandTypes()
{
    int numOffered = 0;

    for (int i = 0; i < numChoices<EqBandType>; ++i)
    {
        const auto type = EqBandType (i);
        // In Easy mode a type is offered when easyEqBandType() maps it to itself.
        const bool offered = ! binding->easy || easyEqBandType (band, type) == type;
        typeBox.setItemEnabled (itemIdOf (type), offered);
        numOffered += offered ? 1 : 0;
    }

    typeBox.setEnabled (numOffered > 1);

    // A single type leaves nothing to choose. The box is detached before it is set, so it shows
    // the binding's type without touching the parameter.
    if (numOffered == 1)
    {
        typeBox.attachTo (nullptr);
        typeBox.setSelectedId (itemIdOf (binding->type), juce::dontSendNotification);
    }
}

void EqBandRow::showBand (const EqBandShape& newShape, bool isSelected)
{
    shape = newShape;
    selected = isSelected;

    for (auto* control : getChildren())
        control->setAlpha (shape.bypassed ? bypassedAlpha : 1.0f);
}

int EqBandRow::getIdealHeight() const noexcept
{
    if (! binding)
        return 0;

    if (binding->collapsed)
        return collapsedHeight;

    return binding->type == EqBandType::mResonator ? mResonatorHeight
           : binding->type == EqBandType::mShape   ? mShapeHeight
                                                   : plainHeight;
}

void EqBandRow::resized()
{
    const auto inner = getLocalBounds().reduced (4, 0);
    const int third = inner.getWidth() / 3, half = inner.getWidth() / 2;
    const auto line = [&] (int y, int height) { return inner.withY (y).withHeight (height); };

    // The last knob takes the rounding: 200 pixels split into 66, 66 and 68. Rows that the band's
    // type does not show are placed all the same.
    auto knobs = line (30, knobHeight);
    freqKnob.setBounds (knobs.removeFromLeft (third));
    gainKnob.setBounds (knobs.removeFromLeft (third));
    qKnob.setBounds (knobs);

    auto boxes = line (102, boxHeight);
    typeBox.setBounds (boxes.removeFromLeft (half).reduced (2, 0));
    slopeBox.setBounds (boxes.reduced (2, 0));

    auto secondKnobs = line (139, knobHeight);
    lowGainKnob.setBounds (secondKnobs.removeFromLeft (half));
    highGainKnob.setBounds (secondKnobs);

    resModeBox.setBounds (line (211, boxHeight).reduced (2, 0));
}

juce::Rectangle<int> EqBandRow::getIconBounds (Icon icon) const
{
    const int right = getWidth() - 8;

    switch (icon)
    {
        case Icon::collapse: return { right - 43, 4, 13, 13 };
        case Icon::bypass: return { right - 26, 4, 14, 13 };
        case Icon::remove: break;
    }

    return { right - 9, 4, 13, 13 };
}

void EqBandRow::mouseDown (const juce::MouseEvent& e)
{
    if (! binding || binding->easy)
        return;

    const auto isOn = [&] (Icon icon) { return getIconBounds (icon).contains (e.getPosition()); };

    if (isOn (Icon::bypass))
    {
        auto& bypass = params.object (ref (Param::eqBypass1));
        // The gesture tells the host that the toggle is one complete edit.
        bypass.beginChangeGesture();
        params.toggle (ref (Param::eqBypass1));
        bypass.endChangeGesture();
    }
    else if (isOn (Icon::collapse))
    {
        // The null undo manager keeps collapsing out of the undo history.
        layout.getLayout().setProperty (LayoutKeys::eqBandCollapsed (binding->slot, band), ! binding->collapsed,
                                        nullptr);
    }
    else if (isOn (Icon::remove))
    {
        operations.removeEqBand (binding->slot, band);
    }
    else
    {
        // A click beside the icons changed nothing, so onEdited is not called.
        return;
    }

    juce::NullCheckedInvocation::invoke (onEdited);
}

std::array<ModDropTarget, 3> EqBandRow::getModDropTargets()
{
    const auto rowOf = [this] (Param first) { return modRowOf (eqParam (first, band)); };

    // Lists all three knobs whatever the type; findModDropTarget() passes over hidden ones, as
    // Gain is for a low-pass.
    return { { { &freqKnob, rowOf (Param::eqFreq1) },
               { &gainKnob, rowOf (Param::eqGain1) },
               { &qKnob, rowOf (Param::eqQ1) } } };
}

} // namespace Thudmesh
