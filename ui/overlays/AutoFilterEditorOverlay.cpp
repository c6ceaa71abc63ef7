/*
 * Lays out the filter's many controls in two rows of sections and adds what plain knobs cannot
 * show: type and slope buttons, switches, an envelope graph and the values the envelope drives
 * cutoff and resonance to. placeKnobs stores the rectangles for the buttons and the graph, and
 * both painting and mouse handling work from them, so a control is clicked where it is drawn.
 * Nothing about a button or switch is stored here: a click writes to the parameters, and the next
 * paint reads the state back from there.
 */
#include "ui/overlays/AutoFilterEditorOverlay.h"

#include "engine/dsp/AutoFilterSweep.h"
#include "engine/dsp/TempoDivisions.h"
#include "model/LiveParameters.h"
#include "plugin/Analysis.h"
#include "ui/common/ValueText.h"
#include "ui/overlays/EnvelopeGraph.h"

namespace Thudmesh
{

namespace
{
using enum Param;

// Rows made with drawnSwitch are painted by paintExtras and toggled by contentMouseDown; both
// loops find them by their form, so a new switch needs only a row here and a place in placeKnobs.
// The last two texts are for off and on.
constexpr KnobSpec autoFilterKnobSpecs[] {
    { utilAutoFilterCutoff, "Cutoff", " Hz" },
    { utilAutoFilterReso, "Reso", "%" },
    KnobSpec::fader (utilAutoFilterFatness, "Fatness", "%"),
    KnobSpec::fader (utilAutoFilterSpread, "Spread", "%"),
    KnobSpec::fader (utilAutoFilterEnvAmount, "Env>Cut", "%"),
    KnobSpec::fader (utilAutoFilterLfoAmount, "LFO>Cut", "%"),
    { utilAutoFilterPreAmount, "Pre Drive", "%" },
    { utilAutoFilterPreMode, "Pre Mode" },
    { utilAutoFilterPostAmount, "Post Drive", "%" },
    { utilAutoFilterPostMode, "Post Mode" },
    KnobSpec::fader (utilAutoFilterDry, "Dry", " dB"),
    KnobSpec::fader (utilAutoFilterEffect, "Effect", " dB"),
    { utilAutoFilterThreshold, "Threshold", " dB" },
    { utilAutoFilterDynamic, "Dynamic", "%" },
    { utilAutoFilterAttack, "Attack", " ms" },
    { utilAutoFilterDecay, "Decay", " ms" },
    { utilAutoFilterSustain, "Sustain", "%" },
    { utilAutoFilterRelease, "Release", " ms" },
    KnobSpec::drawnSwitch (utilAutoFilterRetrigger, "Retrigger", "Off", "On"),
    KnobSpec::drawnSwitch (utilAutoFilterLfoSync, "LFO Sync", "Free", "Sync"),
    { utilAutoFilterLfoRate, "LFO Rate", " Hz" },
    { utilAutoFilterLfoDivision, "LFO Div" },
    { utilAutoFilterSyncPhase, "Sync Phase", " deg" },
    { utilAutoFilterStereoPhase, "St. Phase", " deg" },
    { utilAutoFilterLfoWave, "LFO Wave" },
    { utilAutoFilterPulseWidth, "Pulse W", "%" },
    KnobSpec::drawnSwitch (utilAutoFilterTrigger, "Trigger", "Free", "Note"),
    KnobSpec::fader (utilAutoFilterEnvAmountReso, "Env>Res", "%"),
    KnobSpec::fader (utilAutoFilterLfoAmountReso, "LFO>Res", "%"),
    { utilAutoFilterEnvDelay, "Delay", " ms" },
    KnobSpec::drawnSwitch (utilAutoFilterEnvDelaySync, "Dly Sync", "Off", "Sync"),
    { utilAutoFilterEnvDelayDivision, "Dly Div" },
};

constexpr KnobTable autoFilterTable {
    .rows = autoFilterKnobSpecs,
    .titleSuffix = ": AutoFilter",
    .helpText = "Distortion -> Filter (Envelope+LFO -> Cutoff) -> Distortion -> Dry/Effect  |  Esc = close",
    .cellStyle = { .insetX = 4 },
};

constexpr int buttonsPerLine = 4, numFilterButtons = 2 * buttonsPerLine;
// A click stores the button's column as the parameter's value, so each group of four must stay in
// the order of that parameter's choices.
constexpr std::array autoFilterButtonLabels { "HP", "BP", "LP", "PK", "6dB", "12dB", "18dB", "24dB" };
constexpr std::array widthLabels { "Wide", "Norm", "Narw", "V.Nar" };

// The first line of four belongs to the type, the second to the slope. Button 6 is thus the slope
// with value 6 % 4 = 2, labelled "18dB".
constexpr Param paramOfButton (int button)
{
    return button < buttonsPerLine ? utilAutoFilterType : utilAutoFilterSlope;
}

// The shared look of the filter buttons and the switches: when on, a tinted fill, a thicker accent
// outline and white text.
void drawSwitch (juce::Graphics& g, juce::Rectangle<int> area, bool on, const juce::String& text, float fontHeight)
{
    const auto accent = ThemeColours::accentGrey;

    fillRounded (g, area.toFloat(), 4.0f, on ? accent.withAlpha (0.28f) : white (0.05f));
    outlineRounded (g, frameOf (area), 4.0f, on ? accent : white (0.12f), on ? 1.4f : 1.0f);
    drawFittedText (g, text, area, on ? white() : ThemeColours::textDim, boldFont (fontHeight));
}
} // namespace

AutoFilterEditorOverlay::AutoFilterEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (plugin, { .maxWidth = 1040, .maxHeight = 600, .accent = ThemeColours::accentGrey },
                        autoFilterTable)
{
    // The threshold is disabled while the trigger is on, yet its knob still receives clicks. The
    // pointer is used unchecked, so the parameter must keep its row in the table.
    findKnob (utilAutoFilterThreshold)->takesClicksWhileDisabled = true;
}

bool AutoFilterEditorOverlay::isKnobEnabled (Param param) const
{
    // Notes start the envelope whatever the level.
    return param != utilAutoFilterThreshold || ! params.isOn (ref (utilAutoFilterTrigger));
}

// Returns true once a button or switch has used the click, and false for a click anywhere else.
bool AutoFilterEditorOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    for (int button = 0; button < numFilterButtons; ++button)
    {
        if (getFilterButtonBounds (button).contains (e.getPosition()))
        {
            // Clicking the selected button again just sets the same value; a choice cannot be
            // switched off.
            params.set (ref (paramOfButton (button)), (float) (button % buttonsPerLine));
            return true;
        }
    }

    for (const auto& spec : autoFilterKnobSpecs)
    {
        if (spec.form == KnobSpec::Form::drawnSwitch && getSwitchBounds (spec.param).contains (e.getPosition()))
        {
            params.toggle (ref (spec.param));
            return true;
        }
    }

    return false;
}

// Each takeSection call shrinks the rectangle it is given, so the order of these calls decides the
// order on screen and what every later share refers to.
void AutoFilterEditorOverlay::placeKnobs()
{
    auto lower = getKnobAreaBounds();
    auto upper = takeSectionFromTop (lower, shareOf (lower.getHeight(), 0.54f));

    const auto filter = takeSectionFromLeft (upper, shareOf (upper.getWidth(), 0.44f));
    // This is 46% of what the filter section left, roughly a quarter of the full width. OUTPUT
    // gets the remainder of the upper row, and LFO that of the lower one.
    const auto distortion = takeSectionFromLeft (upper, shareOf (upper.getWidth(), 0.46f));
    const auto envelope = takeSectionFromLeft (lower, shareOf (lower.getWidth(), 0.42f));

    placeFilterKnobs (addSection ("FILTER", ThemeColours::accentGrey, filter));
    placeInTwoLines ({ utilAutoFilterPreAmount, utilAutoFilterPostAmount },
                     { utilAutoFilterPreMode, utilAutoFilterPostMode },
                     addSection ("DISTORTION", ThemeColours::accentOrange, distortion));
    placeInSection ("OUTPUT", ThemeColours::accentGrey, upper, { utilAutoFilterDry, utilAutoFilterEffect });
    placeEnvelopeKnobs (addSection ("ENVELOPE", ThemeColours::accentCyan, envelope));
    placeInTwoLines (
        { utilAutoFilterRetrigger, utilAutoFilterLfoSync, utilAutoFilterLfoRate, utilAutoFilterLfoDivision },
        { utilAutoFilterSyncPhase, utilAutoFilterStereoPhase, utilAutoFilterLfoWave, utilAutoFilterPulseWidth },
        addSection ("LFO", ThemeColours::accentViolet, lower));
}

void AutoFilterEditorOverlay::placeInTwoLines (Params upper, Params lower, juce::Rectangle<int> area)
{
    // The area is a copy, so cutting it here leaves the caller's alone. With an odd height the
    // lower line gets the extra pixel.
    placeInGrid (upper, area.removeFromTop (area.getHeight() / 2));
    placeInGrid (lower, area);
}

void AutoFilterEditorOverlay::placeFilterKnobs (juce::Rectangle<int> area)
{
    // The knobs take the upper half of the section, the buttons the lower half.
    placeInGrid ({ utilAutoFilterCutoff, utilAutoFilterEnvAmount, utilAutoFilterLfoAmount, utilAutoFilterReso,
                   utilAutoFilterEnvAmountReso, utilAutoFilterLfoAmountReso, utilAutoFilterFatness,
                   utilAutoFilterSpread },
                 area.removeFromTop (area.getHeight() / 2));

    filterButtonArea = area.withTrimmedTop (20); // room for the envelope's targets
}

void AutoFilterEditorOverlay::placeEnvelopeKnobs (juce::Rectangle<int> area)
{
    auto upper = area.removeFromTop (shareOf (area.getHeight(), 0.58f));

    // Side by side: one above the other, neither would be tall enough to grab.
    placeInGrid ({ utilAutoFilterThreshold, utilAutoFilterDynamic },
                 upper.removeFromLeft (shareOf (upper.getWidth(), 0.3f)));
    // Removing the two knobs' 30% above has left the right-hand part for the graph, which starts 8
    // pixels further in.
    envelopeGraph = upper.withTrimmedLeft (8);

    placeInGrid ({ utilAutoFilterEnvDelay, utilAutoFilterEnvDelaySync, utilAutoFilterEnvDelayDivision,
                   utilAutoFilterAttack, utilAutoFilterDecay, utilAutoFilterSustain, utilAutoFilterRelease,
                   utilAutoFilterTrigger },
                 area.withTrimmedTop (6));
}

// Serves both painting and hit testing. The gaps between buttons belong to no button, so a click
// there changes nothing.
juce::Rectangle<int> AutoFilterEditorOverlay::getFilterButtonBounds (int button) const
{
    constexpr int gapX = 4, gapY = 6;

    // Every cell loses gapY at its bottom, the last line too. Adding it once beforehand lets that
    // line end flush with the area: 60 pixels become 66, two cells of 33, and buttons from 0 to 27
    // and 33 to 60.
    const auto grid = filterButtonArea.withHeight (filterButtonArea.getHeight() + gapY);
    return gridCell (grid, button, buttonsPerLine, 2).withTrimmedRight (gapX).withTrimmedBottom (gapY);
}

juce::Rectangle<int> AutoFilterEditorOverlay::getSwitchBounds (Param param) const
{
    const auto area = autoFilterTable.cellStyle.belowCaption (cellOf (param));
    // A switch in a tall cell stays at most 28 pixels high, centred below its caption.
    return area.withSizeKeepingCentre (area.getWidth(), std::min (area.getHeight(), 28));
}

// With a bandpass or peak type, the slope parameter's buttons are labelled as widths. The
// parameter and its four values stay the same; only the labels and their font size change.
bool AutoFilterEditorOverlay::setsWidth (int button) const
{
    const auto type = params.getChoice<AutoFilterType> (ref (utilAutoFilterType));
    return paramOfButton (button) == utilAutoFilterSlope
           && (type == AutoFilterType::bandpass || type == AutoFilterType::peak);
}

juce::String AutoFilterEditorOverlay::getFilterButtonLabel (int button) const
{
    // The width labels cover only the second line, so button 5 reads entry 1, "Norm". setsWidth is
    // false for buttons 0 to 3, which keeps this index from going negative.
    return setsWidth (button) ? widthLabels[(size_t) (button - buttonsPerLine)]
                              : autoFilterButtonLabels[(size_t) button];
}

juce::String AutoFilterEditorOverlay::getEnvelopeTargetText (Param param) const
{
    const bool isCutoff = param == utilAutoFilterCutoff;
    const float amount = valueOf (isCutoff ? utilAutoFilterEnvAmount : utilAutoFilterEnvAmountReso);

    // Amounts may be negative, so the magnitude decides. Up to 0.01 counts as no modulation, and
    // the empty text then draws nothing.
    if (std::abs (amount) <= 0.01f)
        return {};

    // The arrow is not ASCII, so juce::String has to be told that the bytes are UTF-8.
    const auto arrow = juce::String::fromUTF8 ("→ ");

    if (! isCutoff)
    {
        // The knob holds percent, while the function works with a fraction: 50% goes in as 0.5,
        // and a result of 0.8 is shown as "80%".
        const float resonance = autoFilterModulatedResonance (valueOf (param) / 100.0f, amount, 1.0f, 0.0f, 0.0f);
        return arrow + formatParamValueText (100.0f * resonance, 0) + "%";
    }

    // The envelope counts in full (1.0f) and the other modulation inputs are zero, so the read-out
    // does not wobble with the LFO.
    const float hz = autoFilterModulatedCutoff (valueOf (param), amount, 1.0f, 0.0f, 0.0f, 0.0f, false);
    return arrow + formatFrequency (hz);
}

void AutoFilterEditorOverlay::paintExtras (juce::Graphics& g)
{
    drawFilterButtons (g);
    drawEnvelopeGraph (g);
    drawEnvelopeTarget (g, utilAutoFilterCutoff);
    drawEnvelopeTarget (g, utilAutoFilterReso);

    for (const auto& spec : autoFilterKnobSpecs)
    {
        if (spec.form == KnobSpec::Form::drawnSwitch)
        {
            const bool on = params.isOn (ref (spec.param));
            // Drawn 2 pixels narrower on each side than the clickable area, which parts
            // neighbouring switches.
            drawSwitch (g, getSwitchBounds (spec.param).reduced (2, 0), on, on ? spec.onText : spec.offText, 10.5f);
        }
    }
}

void AutoFilterEditorOverlay::drawFilterButtons (juce::Graphics& g) const
{
    for (int button = 0; button < numFilterButtons; ++button)
    {
        // Comparing with the column lets the type and the slope each light their own button.
        const bool selected = params.getInt (ref (paramOfButton (button))) == button % buttonsPerLine;
        drawSwitch (g, getFilterButtonBounds (button), selected, getFilterButtonLabel (button),
                    setsWidth (button) ? 10.0f : 11.5f);
    }
}

void AutoFilterEditorOverlay::drawEnvelopeGraph (juce::Graphics& g) const
{
    EnvelopeGraph graph { .delayMs = valueOf (utilAutoFilterEnvDelay),
                          .attackMs = valueOf (utilAutoFilterAttack),
                          .decayMs = valueOf (utilAutoFilterDecay),
                          .sustainPercent = valueOf (utilAutoFilterSustain),
                          .releaseMs = valueOf (utilAutoFilterRelease) };

    // With sync on, the delay knob's milliseconds are replaced by the length of the chosen
    // division at the current tempo, and the graph is also given the division's name.
    if (params.isOn (ref (utilAutoFilterEnvDelaySync)))
    {
        const auto division = params.getChoice<TempoDivision> (ref (utilAutoFilterEnvDelayDivision));
        graph.delayMs = tempoDivisionMs ((int) division, analysis.getDisplay().bpm);
        graph.delayDivision = nameOf (division);
    }

    graph.draw (g, envelopeGraph);
}

juce::Rectangle<int> AutoFilterEditorOverlay::getEnvelopeTargetBounds (Param param) const
{
    const auto badge = autoFilterTable.cellStyle.badgeArea (cellOf (param));
    // A strip right below the knob's badge. The 20 pixels that placeFilterKnobs trims above the
    // buttons keep it clear of them, so a taller strip needs more room there.
    return badge.withY (badge.getBottom()).withHeight (14);
}

void AutoFilterEditorOverlay::drawEnvelopeTarget (juce::Graphics& g, Param param) const
{
    drawFittedText (g, getEnvelopeTargetText (param), getEnvelopeTargetBounds (param),
                    ThemeColours::modPink.withAlpha (0.85f), boldFont (9.5f));
}

} // namespace Thudmesh
