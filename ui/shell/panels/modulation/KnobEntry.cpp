/*
 * Pairs a bound knob with a caption above it and a value badge below. The badge is painted from a
 * stored copy of the knob's value, so the owner has to call refresh for it to follow the knob.
 */
#include "ui/shell/panels/modulation/KnobEntry.h"

#include "plugin/ShownParameters.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/ValueText.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

PanelKnob::PanelKnob (const ShownParameters& source, ParamRef ref, const juce::String& label, juce::Colour accent)
    : BoundKnob (source, accent), params (source.getLiveParameters())
{
    bind (ref, label);
    // Reads the title when asked instead of capturing the label, so a later rename is picked up.
    getEntryLabel = [this] { return getTitle(); };
}

// A popup click is not passed on to the base class, so it opens the dialog without starting a
// drag.
void PanelKnob::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu())
        showValueEntryDialog (*this, params, *getParam(), getTitle());
    else
        BoundKnob::mouseDown (e);
}

KnobEntry::KnobEntry (const ShownParameters& source, ParamRef ref, const juce::String& label, juce::Colour accent)
    : Component (label), knob (source, ref, label, accent), shownValue (knob.getValue())
{
    addAndMakeVisible (knob);
}

void KnobEntry::setLabel (const juce::String& label)
{
    setName (label);
    knob.setTitle (label);
    repaint();
}

void KnobEntry::refresh()
{
    updateShown (*this, shownValue, knob.getValue());
}

void KnobEntry::resized()
{
    // Leaves a strip free at the top and the bottom: 24 of the 48 units remain for the knob.
    knob.setBounds (getLocalBounds().reduced (0, stripHeight));
}

void KnobEntry::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();

    drawFittedText (g, getName(), area.removeFromTop (stripHeight), ThemeColours::textDim, plainFont (8.5f));

    g.setFont (boldFont (10.0f));
    drawValueBadge (g, area.removeFromBottom (stripHeight), formatParamValueText (shownValue),
                    knob.findColour (juce::Slider::thumbColourId));
}

} // namespace Thudmesh
