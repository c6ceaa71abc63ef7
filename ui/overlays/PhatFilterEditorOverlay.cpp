/*
 * Arranges, paints and runs the editor of one PhatFilter slot on top of KnobTableOverlay. The spec
 * table says which knobs exist, and placeKnobs() spreads them over titled sections. It also has
 * the box of each distortion stage recorded in stageBoxes, from which painting and mouse clicks
 * both work out the swap buttons, so placement has to come before either. An optional link between
 * the two band-pass edges lasts from slotChanged() to closing().
 */
#include "ui/overlays/PhatFilterEditorOverlay.h"

#include "model/LiveParameters.h"
#include "plugin/UndoHistory.h"

namespace Thudmesh
{

namespace
{
using enum Param;

// Captions such as Type or Amount repeat, as the section or stage around a knob tells them apart.
// Each row also has its place in placeKnobs() or placeStages().
constexpr KnobSpec phatFilterKnobSpecs[] {
    { utilDonkeyDist1Type, "Type" },
    { utilDonkeyDist1Amount, "Amount", "%" },
    { utilDonkeyDist2Type, "Type" },
    { utilDonkeyDist2Amount, "Amount", "%" },
    { utilDonkeyDist3Type, "Type" },
    { utilDonkeyDist3Amount, "Amount", "%" },
    { utilDonkeyFilterType, "Filter" },
    { utilDonkeyCutoff, "Cutoff", " Hz" },
    { utilDonkeyReso, "Reso", "%" },
    { utilDonkeyFilterDrive, "Filter Drive", "%" },
    { utilDonkeyFilterMix, "Filter Mix", "%" },
    { utilDonkeyEnhanceType, "Type" },
    { utilDonkeyEnhance, "Enhance", "%" },
    { utilDonkeyEnhanceTune, "Tune", " Hz" },
    { utilDonkeyCompType, "Type" },
    { utilDonkeyCompAmount, "Amount", "%" },
    { utilDonkeyCompRelease, "Release", " ms" },
    KnobSpec::pill (utilDonkeyBpOn, "Bandpass", "Off", "On"),
    { utilDonkeyBpType, "Type" },
    { utilDonkeyBpLow, "Low", " Hz" },
    { utilDonkeyBpHigh, "High", " Hz" },
    { utilDonkeyBpLowRes, "Low Res", "%" },
    { utilDonkeyBpMix, "Mix", "%" },
    { utilDonkeyBpHighRes, "High Res", "%" },
    KnobSpec::pill (utilDonkeyBpLink, "Link", "Off", "On"),
    { utilDonkeyFilterRange, "Range" },
    { utilDonkeyDist1Freq, "Freq", " Hz" },
    { utilDonkeyDist1Range, "Range", "%" },
    { utilDonkeyDist2Freq, "Freq", " Hz" },
    { utilDonkeyDist2Range, "Range", "%" },
    { utilDonkeyDist3Freq, "Freq", " Hz" },
    { utilDonkeyDist3Range, "Range", "%" },
};

constexpr KnobTable phatFilterTable {
    .rows = phatFilterKnobSpecs,
    .titleSuffix = ": PhatFilter",
    .helpText = "Bandpass -> Distortion 1-2-3 -> Filter -> Bass Enhancer -> Compressor   |   Esc = close",
    .helpFontHeight = 12.5f,
    .border = 18,
    .cellStyle = { .insetX = 7,
                   .insetY = 3,
                   .captionHeight = 18,
                   .badgeHeight = 19,
                   .captionFontHeight = 12.5f,
                   .badgeFontHeight = 12.0f,
                   .maxPillWidth = 108,
                   .maxPillHeight = 30,
                   .minControlSize = 2,
                   .maxKnobSize = 78 },
    .hasChoiceMenus = true,
};

struct StageParams
{
    Param type, amount, freq, range;
};

// The index is the stage number of swaps, buttons and boxes. There must be numStages rows, since
// placeStages() fills one entry of stageBoxes for each.
constexpr StageParams stages[] {
    { utilDonkeyDist1Type, utilDonkeyDist1Amount, utilDonkeyDist1Freq, utilDonkeyDist1Range },
    { utilDonkeyDist2Type, utilDonkeyDist2Amount, utilDonkeyDist2Freq, utilDonkeyDist2Range },
    { utilDonkeyDist3Type, utilDonkeyDist3Amount, utilDonkeyDist3Freq, utilDonkeyDist3Range },
};

/** For filter and distortion types alike. */
template <typename Type>
constexpr bool isResonator (Type type)
{
    return type == Type::resonator || type == Type::resonatorEven || type == Type::resonatorOdd;
}

constexpr bool usesRange (PhatFilterType type)
{
    return isResonator (type) || type == PhatFilterType::phaserPlus || type == PhatFilterType::phaserMinus
           || type == PhatFilterType::flangerPlus || type == PhatFilterType::flangerMinus;
}

/** The sections of this editor keep a wider margin than the others'. */
juce::Rectangle<int> interiorOf (juce::Rectangle<int> box)
{
    // A box of 200 by 150 leaves 176 by 100, starting 38 pixels below its top to clear the
    // section's title.
    return box.reduced (12).withTrimmedTop (26);
}
} // namespace

PhatFilterEditorOverlay::PhatFilterEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (plugin,
                        { .maxWidth = 1080,
                          .maxHeight = 700,
                          .accent = ThemeColours::accentOrange,
                          .titleBandHeight = 52,
                          .margin = 36,
                          .largeCloseBox = true },
                        phatFilterTable)
{
    // Each callback copies edge, as the loop variable is gone when a knob calls. findKnob() is
    // dereferenced unchecked, so both edges must stay in the knob table.
    for (const auto edge : { utilDonkeyBpLow, utilDonkeyBpHigh })
        findKnob (edge)->onUserEdit = [this, edge] (float, float) { onBandpassEdgeChanged (edge); };
}

void PhatFilterEditorOverlay::slotChanged()
{

    // emplace() destroys any link to another slot's parameters before it builds the new one, so an
    // edit reaches only the slot now shown.
    bandpassLink.emplace (FrequencyLink::Rule::keepDistance, params.object (ref (utilDonkeyBpLink)),
                          params.object (ref (utilDonkeyBpLow)), params.object (ref (utilDonkeyBpHigh)));
}

void PhatFilterEditorOverlay::closing()
{
    // The link belongs to the slot being closed, so it goes too. The base call must stay, because
    // ModDropOverlay::closing() is what forgets the slot.
    bandpassLink.reset();
    KnobTableOverlay::closing();
}

void PhatFilterEditorOverlay::onBandpassEdgeChanged (Param edge)
{
    if (bandpassLink)
        bandpassLink->userMoved (params.object (ref (edge)));
}

void PhatFilterEditorOverlay::swapDistortionStages (int a, int b)
{
    const auto isStage = [] (int stage) { return juce::isPositiveAndBelow (stage, numStages); };

    // isOpen() comes before isSlotLocked(), which indexes by the slot. Every refusal happens
    // before the transaction begins, so a refused swap starts no undo step.
    if (! isOpen() || a == b || ! isStage (a) || ! isStage (b) || isSlotLocked())
        return;

    // Begun once for all four swaps, so that one undo takes them back together. Stages count from
    // 0 in the code and from 1 in the text: 0 and 2 read as 1 and 3.
    history.beginTransaction ("Swap PhatFilter distortion " + juce::String (a + 1) + " and " + juce::String (b + 1));

    // Each pass swaps one field between the stages, named by a pointer to member. A field added to
    // StageParams must be listed here too, or it would stay behind.
    for (const auto field : { &StageParams::type, &StageParams::amount, &StageParams::freq, &StageParams::range })
        swapValues (stages[a].*field, stages[b].*field);
}

// A resonator filter has Range but no Reso, a phaser or flanger has both, and other filters have
// only Reso. Freq and Range of a distortion stage follow that stage's own type and are enabled
// only for resonators.
bool PhatFilterEditorOverlay::isKnobEnabled (Param param) const
{
    const auto filter = params.getChoice<PhatFilterType> (ref (utilDonkeyFilterType));

    if (param == utilDonkeyFilterRange)
        return usesRange (filter);

    if (param == utilDonkeyReso)
        return ! isResonator (filter);

    for (const auto& stage : stages)
        if (param == stage.freq || param == stage.range)
            return isResonator (params.getChoice<PhatDistortionType> (ref (stage.type)));

    return true;
}

bool PhatFilterEditorOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    for (int stage = 0; stage < numStages; ++stage)
    {
        for (int target = 0; target < numStages; ++target)
        {
            if (target != stage && getSwapButtonBounds (stage, target).contains (e.getPosition()))
            {
                // A hit counts as handled even when a locked slot refuses the swap, so it does not
                // reach the base class.
                swapDistortionStages (stage, target);
                return true;
            }
        }
    }

    return KnobTableOverlay::contentMouseDown (e);
}

void PhatFilterEditorOverlay::placeKnobs()
{
    const auto fill = [this] (const char* title, juce::Colour accent, juce::Rectangle<int> box, Params params)
    {
        addSection (title, accent, box);
        placeInGrid (params, interiorOf (box));
    };

    auto area = getKnobAreaBounds();
    // Two gaps part the three rows, so the shares are of the height without them. Of 600 pixels
    // the band-pass takes about 156, the stages 276 and the bottom row the remaining 168. Each
    // section is cut from area, so the order of the calls is the order on screen.
    const int height = area.getHeight() - 2 * sectionGap;

    fill ("BANDPASS", ThemeColours::accentAmber, takeSectionFromTop (area, shareOf (height, 0.26f)),
          { utilDonkeyBpOn, utilDonkeyBpLink, utilDonkeyBpType, utilDonkeyBpLow, utilDonkeyBpHigh, utilDonkeyBpLowRes,
            utilDonkeyBpMix, utilDonkeyBpHighRes });

    placeStages (takeSectionFromTop (area, shareOf (height, 0.46f)));

    fill ("FILTER", ThemeColours::accentGrey, takeSectionFromLeft (area, shareOf (area.getWidth(), 0.4f)),
          { utilDonkeyFilterType, utilDonkeyCutoff, utilDonkeyReso, utilDonkeyFilterDrive, utilDonkeyFilterMix,
            utilDonkeyFilterRange });
    // The gap between the last two sections comes off before halving, which makes them equally
    // wide.
    fill ("BASS ENHANCER", ThemeColours::accentCyan,
          takeSectionFromLeft (area, shareOf (area.getWidth() - sectionGap, 0.5f)),
          { utilDonkeyEnhanceType, utilDonkeyEnhance, utilDonkeyEnhanceTune });
    fill ("COMPRESSOR", ThemeColours::accentViolet, area,
          { utilDonkeyCompType, utilDonkeyCompAmount, utilDonkeyCompRelease });
}

void PhatFilterEditorOverlay::placeStages (juce::Rectangle<int> section)
{
    addSection ("DISTORTION (3 stages)", ThemeColours::accentOrange, section);

    for (int index = 0; const auto& stage : stages)
    {
        const auto box = gridCell (interiorOf (section), index, numStages).reduced (4, 0);
        // The top 24 pixels of a stage's box stay free for its number and swap buttons, which end
        // 21 down.
        auto cells = box.reduced (7, 4).withTrimmedTop (20);

        place (stage.type, cells.removeFromTop (cells.getHeight() / 2));
        placeInGrid ({ stage.amount, stage.freq, stage.range }, cells);
        stageBoxes[(size_t) index++] = box;
    }
}

juce::Rectangle<int> PhatFilterEditorOverlay::getSwapButtonBounds (int stage, int target) const
{
    const auto box = stageBoxes[(size_t) stage];
    // Skipping the stage itself packs its two buttons into positions 0 and 1: for stage 1, target
    // 0 stays 0 and target 2 becomes 1. Callers leave out a target equal to the stage.
    const int position = target > stage ? target - 1 : target;

    // In a box 200 wide the buttons span 146 to 168 and 171 to 193, 7 short of the right edge.
    return { box.getX() + std::max (box.getWidth(), 14) - 54 + 25 * position, box.getY() + 5, 22, 16 };
}

void PhatFilterEditorOverlay::paintHeader (juce::Graphics& g, const juce::String& title) const
{
    const auto text = getPanelBounds().withTrimmedLeft (22);
    constexpr auto left = juce::Justification::centredLeft;

    drawText (g, title, text.translated (0, 12).withHeight (28), ThemeColours::textPrimary, boldFont (18.0f), left);
    drawText (g, phatFilterTable.helpText, text.translated (0, 36).withHeight (18), ThemeColours::textDim,
              plainFont (phatFilterTable.helpFontHeight), left);
}

void PhatFilterEditorOverlay::paintExtras (juce::Graphics& g)
{
    for (int stage = 0; stage < numStages; ++stage)
    {
        const auto box = stageBoxes[(size_t) stage];
        const auto header = box.translated (0, 4).withHeight (18);

        outlineRounded (g, frameOf (box), 7.0f, getAccent().withAlpha (0.3f));
        drawText (g, juce::String (stage + 1), header.translated (7, 0).withWidth (14), getAccent(), boldFont (12.5f),
                  juce::Justification::centredLeft);
        // Ends 5 pixels before the first swap button, which starts 54 from the right edge.
        drawText (g, "Swap to", header.withTrimmedLeft (22).withTrimmedRight (59), ThemeColours::textDim,
                  plainFont (11.0f), juce::Justification::centredRight);

        for (int target = 0; target < numStages; ++target)
            if (target != stage)
                drawSwapButton (g, stage, target);
    }
}

void PhatFilterEditorOverlay::drawSwapButton (juce::Graphics& g, int stage, int target) const
{
    const auto button = getSwapButtonBounds (stage, target);
    const bool hovered = button.contains (getMouseXYRelative());

    fillRounded (g, button.toFloat(), 4.0f, white (hovered ? 0.16f : 0.06f));
    outlineRounded (g, frameOf (button), 4.0f, getAccent().withAlpha (hovered ? 1.0f : 0.7f));
    drawText (g, juce::String (target + 1), button, getAccent(), boldFont (11.5f));
}

} // namespace Thudmesh
