/*
 * Lays out and paints the output card: three knobs with captions and values, a mode box, a mono
 * pill and two level meters. The constructor binds the controls to their parameters, resized
 * places them, and the paint methods draw the layers around them. Controls, captions and values
 * all take their places from getRow and getCell, which keeps them in line with each other. Values
 * and meter fills are read through WatchedInputs, so a later check can tell whether the picture
 * still holds.
 */
#include "ui/canvas/cards/OutputCardBody.h"

#include "engine/dsp/Math.h"
#include "plugin/ShownParameters.h"
#include "ui/canvas/cards/CardFrame.h"
#include "ui/canvas/cards/CardValueText.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
struct MasterColumn
{
    Global param;
    const char* caption;
    const char* entryLabel;
};

// Paired by index with knobs(), so the order here must match the order there, or a knob is bound
// to its neighbour's parameter.
constexpr std::array<MasterColumn, 3> columns { { { Global::mix, "Mix-out", "Output: Mix-out" },
                                                  { Global::outputGain, "Gain", "Master: Gain" },
                                                  { Global::masterCeiling, "Ceiling", "Master: Ceiling" } } };

constexpr int margin = 10;
constexpr int valuesY = 85, valuesHeight = 13;
// The pitch is smaller than the row height, so the two rows overlap by 2 px. The bars still stay
// apart, as each is trimmed by 2 px above and below: they cover y 185 to 192 and 194 to 201.
constexpr int metersY = 183, meterPitch = 9, meterRowHeight = 11;

void drawNodeSectionLabel (juce::Graphics& g, juce::Rectangle<int> row, const juce::String& text)
{
    drawText (g, text, row.translated (1, 0), ThemeColours::textDim, boldFont (8.5f), juce::Justification::centredLeft);
}

void drawOutputMeter (juce::Graphics& g, juce::Rectangle<int> row, const juce::String& caption, float fill)
{
    constexpr float corner = 2.0f;

    drawText (g, caption, row.removeFromLeft (12), ThemeColours::textDim, boldFont (8.0f),
              juce::Justification::centredLeft);

    const auto bar = row.reduced (0, 2).toFloat();
    // The whole bar takes one colour. On the 48 dB scale of outputMeterFill, 0.75 stands for -12
    // dB and 0.92 for about -3.8 dB.
    const auto colour = fill > 0.92f   ? juce::Colours::red
                        : fill > 0.75f ? juce::Colours::orange
                                       : ThemeColours::accentGreen;

    fillRounded (g, bar, corner, white (0.06f));
    fillRounded (g, bar.withWidth (std::floor (bar.getWidth() * fill)), corner, colour);
}
} // namespace

// A peak of 0.5 is about -6 dB and fills 1 - 6 / 48 = 0.875. Silence is no special case:
// gainToDecibels stops at -100 dB for a peak of 0, which the limit turns into an empty meter.
float outputMeterFill (float peak)
{
    constexpr float rangeDb = 48.0f;
    return limit (1.0f + juce::Decibels::gainToDecibels (peak) / rangeDb, 0.0f, 1.0f);
}

OutputCardBody::OutputCardBody (const ShownParameters& source)
    : plugin (source), mixKnob (source), outputGainKnob (source), ceilingKnob (source), monoSwitch (source)
{
    for (size_t i = 0; i < columns.size(); ++i)
    {
        auto& knob = *knobs()[i];
        knob.setColour (juce::Slider::thumbColourId, ThemeColours::accentCyan);
        knob.hasChoiceMenu = true; // there is no menu, but right clicks then never count as a double click
        knob.bind (columns[i].param, columns[i].entryLabel);
        addAndMakeVisible (knob);
    }

    // Ids start at 1 because a JUCE combo box keeps 0 for "nothing selected". The items must be in
    // place before the attachment is made, which selects the current one at once.
    for (const auto* mode : choiceNames<MasterMode>)
        masterModeBox.addItem (mode, masterModeBox.getNumItems() + 1);

    masterModeBox.setScrollWheelEnabled (false);
    masterModeAttachment.emplace (plugin.getLiveParameters().object (Global::masterMode), masterModeBox);
    addAndMakeVisible (masterModeBox);

    monoSwitch.makePill ("Stereo", "Mono");
    monoSwitch.bind (Global::masterMono);
    addAndMakeVisible (monoSwitch);
}

void OutputCardBody::resized()
{
    constexpr int knobSize = 40, switchHeight = 22;

    // The cell is as tall as the knob, so centring only shifts it sideways, under its caption.
    for (size_t i = 0; i < columns.size(); ++i)
        knobs()[i]->setBounds (getCell (i, 45, knobSize).withSizeKeepingCentre (knobSize, knobSize));

    masterModeBox.setBounds (getRow (116, switchHeight));
    monoSwitch.setBounds (getRow (155, switchHeight));
}

// Nothing is watched here, so a change to the collapsed state or to the incoming cables does not
// count as a changed input. A collapsed card gets its frame and chevron only.
void OutputCardBody::paintBackdrop (juce::Graphics& g, WatchedInputs&)
{
    constexpr int chevronWidth = 26, captionHeight = 11;

    drawCardFrame (g, getLocalBounds(), ColourCategory::neutral, "Output", chevronWidth, false);
    drawCollapseChevron (g, getLocalBounds(), state.collapsed);

    if (state.collapsed)
        return;

    for (size_t i = 0; i < columns.size(); ++i)
        drawText (g, columns[i].caption, getCell (i, 32, captionHeight), ThemeColours::textDim, boldFont (9.0f));

    drawNodeSectionLabel (g, getRow (103, captionHeight), "EFFECT");
    drawNodeSectionLabel (g, getRow (142, captionHeight), "CHANNEL");
    drawInputHint (g);
}

// Spans both meter rows: 9 + 11 = 20 px, from the top of the left channel to the bottom of the
// right.
juce::Rectangle<int> OutputCardBody::getFaceArea() const
{
    return getRow (metersY, meterPitch + meterRowHeight);
}

void OutputCardBody::paintCardFace (juce::Graphics& g, WatchedInputs& inputs)
{
    for (const int channel : { 0, 1 })
    {
        // The fill is watched, not the peak, which goes on decaying long after the meter is empty.
        const auto& peak = plugin.getEngineDisplay().outputPeak[(size_t) channel];
        // The function is kept and called again after this paint, so it refers to the peak in the
        // engine's display and to no local variable.
        const float fill = inputs.watch ([&peak] { return outputMeterFill (peak); });

        drawOutputMeter (g, getRow (metersY + channel * meterPitch, meterRowHeight), channel == 0 ? "L" : "R", fill);
    }
}

juce::Rectangle<int> OutputCardBody::getValuesArea() const
{
    return getRow (valuesY, valuesHeight);
}

void OutputCardBody::paintValues (juce::Graphics& g, WatchedInputs& inputs)
{
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const auto param = columns[i].param;
        // The whole shown value is watched, not just its number, because isModulated picks the
        // colour.
        const auto shown = inputs.watch ([this, param] { return shownValueOf (plugin, param); });

        drawText (g, formatMasterValue (shown.plain, param), getCell (i, valuesY, valuesHeight),
                  shown.isModulated ? ThemeColours::modPink : ThemeColours::accentCyan, boldFont (10.0f));
    }
}

juce::Rectangle<int> OutputCardBody::getRow (int y, int height) const
{
    return juce::Rectangle (0, y, getWidth(), height).reduced (margin, 0);
}

// Splits a row into equal columns in whole pixels. On a card 172 px wide the row is 152 px, so the
// cells are 50 px wide at x 10, 60 and 110, and the last 2 px stay empty.
juce::Rectangle<int> OutputCardBody::getCell (size_t column, int y, int height) const
{
    const auto row = getRow (y, height);
    const int width = row.getWidth() / (int) columns.size();
    return row.withWidth (width).translated (width * (int) column, 0);
}

void OutputCardBody::drawInputHint (juce::Graphics& g) const
{
    constexpr float faintestAmount = 0.5f; // percent
    // The sign is ignored, so a cable at -40 % is heard as much as one at 40 %.
    const auto isHeard = [] (const CableIn& in) { return std::abs (in.cable.amount) >= faintestAmount; };
    const juce::Rectangle area (4, getHeight() - 20, getWidth() - 8, 18);

    // Must be asked first: none_of is also true for an empty list, which would then get the wrong
    // hint.
    if (cablesIn.empty())
        drawText (g, "no input", area, juce::Colour (0xffe8503c), boldFont (10.0f));
    else if (std::ranges::none_of (cablesIn, isHeard))
        drawText (g, "Increase input", area, juce::Colour (0xffe8b23c), boldFont (10.0f));
}

} // namespace Thudmesh
