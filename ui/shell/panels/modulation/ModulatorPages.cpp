/*
 * Builds the control pages for envelopes and LFOs on a shared grid. Derived constructors add
 * knobs, which fill the grid in call order, and then place their boxes by hand in the cells left
 * over. On each refresh() the base class first lets the page adapt to its mode, then hands the
 * preview its data and finally updates the knobs. Parameters are named by those of the first
 * modulator and shifted by the page's index, so one class serves every envelope or LFO.
 */
#include "ui/shell/panels/modulation/ModulatorPages.h"

#include "plugin/Analysis.h"
#include "plugin/ShownParameters.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr int numColumns = 3;
constexpr int boxHeight = 20;
constexpr int boxIndent = 14; // of a box that stands in a knob's cell

/** Shorter than the host's names, for a narrow box. */
constexpr std::array lfoTriggerNames { "Free", "Retrig", "1-Shot" };
} // namespace

ModulatorPage::ModulatorPage (Uses<const ShownParameters, Analysis> plugin, int number)
    : shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      analysis (plugin.get<Analysis>()), index (number)
{}

juce::Rectangle<int> ModulatorPage::cell (int column, int row)
{
    // Cells are 62 wide at steps of 70, which leaves 8 between them.
    return { 70 * column, 54 * row, 62, KnobEntry::height };
}

KnobEntry& ModulatorPage::makeKnob (Global param, const juce::String& label)
{
    // Taken before the knob is added, so the first one gets 0. The fifth has place 4, which is
    // column 1, row 1.
    const auto place = knobs.size();
    auto& knob = *knobs.add (std::make_unique<KnobEntry> (shown, param, label, ThemeColours::accentAmber));

    knob.setBounds (cell (place % numColumns, place / numColumns));
    addAndMakeVisible (knob);
    // The array owns the knob through a pointer, so the reference stays valid while more are
    // added.
    return knob;
}

void ModulatorPage::refresh (ModulatorPreview& preview)
{
    // The mode comes first because it decides which controls show and, on an LFO page, sets the
    // flags that paint() reads.
    updateModulatorVisibility();
    showIn (preview);

    for (auto* knob : knobs)
        knob->refresh();
}

EnvelopePage::EnvelopePage (Uses<const ShownParameters, Analysis> plugin, int envelope)
    : ModulatorPage (plugin, envelope), triggerModeBox (params, param (Global::env1TriggerMode))
{
    makeKnob (param (Global::env1Attack), "Attack");
    makeKnob (param (Global::env1Hold), "Hold");
    makeKnob (param (Global::env1Decay), "Decay");
    makeKnob (param (Global::env1Sustain), "Sustain");
    makeKnob (param (Global::env1Release), "Release");
    // Added last, so that hiding it leaves no hole among the other knobs.
    thresholdKnob = &makeKnob (param (Global::env1Threshold), "Thresh");

    triggerModeBox.addAllChoices (choiceNames<EnvTriggerMode>);
    // The six knobs fill rows 0 and 1. The box takes two cells of row 2 and the gap between them:
    // 62 + 8 + 62 = 132 wide.
    triggerModeBox.setBounds (cell (0, 2).getUnion (cell (1, 2)).withHeight (boxHeight));
    addAndMakeVisible (triggerModeBox);
}

void EnvelopePage::updateModulatorVisibility()
{
    thresholdKnob->setVisible (params.getChoice<EnvTriggerMode> (param (Global::env1TriggerMode))
                               == EnvTriggerMode::audioPeak);
}

void EnvelopePage::showIn (ModulatorPreview& preview) const
{
    using enum Global;

    const auto value = [this] (Global first) { return params.get (param (first)); };

    // The values go in by position and must follow the field order of EnvelopeShape.
    preview.showEnvelope (
        { value (env1Attack), value (env1Hold), value (env1Decay), value (env1Sustain), value (env1Release) });
}

LfoPage::LfoPage (Uses<const ShownParameters, Analysis> plugin, int lfo, std::function<void (int)> editShape)
    : ModulatorPage (plugin, lfo), onEditShape (std::move (editShape)),
      divisionBox (params, param (Global::lfo1Division)), shapeBox (params, param (Global::lfo1Shape)),
      triggerBox (params, param (Global::lfo1Trigger)), syncSwitch (shown)
{
    rateKnob = &makeKnob (param (Global::lfo1Rate), "Rate");
    makeKnob (param (Global::lfo1Amount), "Amount");
    makeKnob (param (Global::lfo1Phase), "Phase");

    divisionBox.addAllChoices (choiceNames<TempoDivision>);
    shapeBox.addAllChoices (choiceNames<LfoShape>);
    triggerBox.addAllChoices (lfoTriggerNames);
    syncSwitch.bind (param (Global::lfo1Sync));
    syncSwitch.makePill ("Free", "Sync");

    const auto place = [this] (juce::Component& control, juce::Rectangle<int> area)
    {
        control.setBounds (area.withHeight (boxHeight));
        addAndMakeVisible (control);
    };

    // Shares its cell with the Rate knob. updateModulatorVisibility() shows one of the two, so
    // both are visible until the first refresh.
    place (divisionBox, cell (0, 0).withTrimmedTop (boxIndent));
    // The three knobs fill row 0, which leaves this cell free.
    place (shapeBox, cell (0, 1).withTrimmedTop (boxIndent));
    place (syncSwitch, cell (0, 2));
    place (triggerBox, cell (1, 2));
}

void LfoPage::updateModulatorVisibility()
{
    updateShown (*this, isSynced, params.isOn (param (Global::lfo1Sync)));
    updateShown (*this, isDrawn, params.getChoice<LfoShape> (param (Global::lfo1Shape)) == LfoShape::draw);

    rateKnob->setVisible (! isSynced);
    divisionBox.setVisible (isSynced);
}

void LfoPage::showIn (ModulatorPreview& preview) const
{
    preview.showLfo (analysis.getDisplay().modHistory[(size_t) index]);
}

juce::Rectangle<int> LfoPage::linkArea() const
{
    // The link has no component of its own. paint() and mouseDown() both take its place from here,
    // so the text and the clickable area agree.
    return triggerBox.getBounds().withY (triggerBox.getBottom() + 3).withHeight (14);
}

void LfoPage::paint (juce::Graphics& g)
{
    if (isSynced)
        drawText (g, "Division", divisionBox.getBounds().translated (0, -12).withHeight (12), ThemeColours::textDim,
                  plainFont (9.0f));

    if (isDrawn)
        drawFittedText (g, "Edit Shape ->", linkArea(), ThemeColours::accentAmber, boldFont (10.0f));
}

void LfoPage::mouseDown (const juce::MouseEvent& e)
{
    // The pill gets the click first, and one that it takes goes no further. The link answers only
    // while it is drawn. onEditShape is called unchecked, so the page must be given a callable
    // function.
    if (! syncSwitch.togglePillAt (e.getPosition()) && isDrawn && linkArea().contains (e.getPosition()))
        onEditShape (index);
}

} // namespace Thudmesh
