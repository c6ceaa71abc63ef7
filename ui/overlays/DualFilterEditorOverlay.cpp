/*
 * Lays out and runs the editor of a module with two filters, A and B, that have the same seven
 * parameters each. Captions, enabled knobs and response curves follow the type that each filter
 * has at the moment. A link between the two cutoffs exists from the choice of a slot until the
 * editor closes, and it is told of the user's cutoff edits. The response paths are cached, so a
 * repaint computes a response only after one of its inputs has changed.
 */
#include "ui/overlays/DualFilterEditorOverlay.h"

#include "model/LiveParameters.h"
#include "plugin/Analysis.h"
#include "plugin/UndoHistory.h"
#include "ui/common/ResponsePlot.h"
#include "ui/overlays/OverlaySection.h"

namespace Thudmesh
{

namespace
{
using enum Param;

constexpr KnobSpec dualFilterKnobSpecs[] {
    { dualFilterAType, "Type" },
    { dualFilterACutoff, "Cutoff", " Hz" },
    { dualFilterAReso, "Reso", "%" },
    { dualFilterADrive, "Drive", "%" },
    { dualFilterAWidth, "Width" },
    { dualFilterARange, "Range" },
    { dualFilterAMix, "Mix", "%" },
    { dualFilterBType, "Type" },
    { dualFilterBCutoff, "Cutoff", " Hz" },
    { dualFilterBReso, "Reso", "%" },
    { dualFilterBDrive, "Drive", "%" },
    { dualFilterBWidth, "Width" },
    { dualFilterBRange, "Range" },
    { dualFilterBMix, "Mix", "%" },
    KnobSpec::pill (dualFilterRouting, "Routing", "Series", "Parallel"),
    KnobSpec::pill (dualFilterLinkCutoff, "Link Cutoff", "Off", "On"),
    { dualFilterMix, "Mix", "%" },
};

constexpr KnobTable dualFilterTable {
    .rows = dualFilterKnobSpecs,
    .titleSuffix = ": Dual Filter",
    .helpText = "Filter A -> Filter B (Series) or A+B (Parallel) -> Mix  |  Esc = close",
    .cellStyle = { .maxPillHeight = 40 },
    .hasChoiceMenus = true,
};

// Lets one piece of code serve either filter. all() gives the same order for both, which
// swapFilters() needs because it pairs the parameters by position.
struct FilterParams
{
    constexpr std::array<Param, 7> all() const { return { type, cutoff, reso, drive, width, range, mix }; }

    Param type, cutoff, reso, drive, width, range, mix;
};

constexpr FilterParams filterA { dualFilterAType,  dualFilterACutoff, dualFilterAReso, dualFilterADrive,
                                 dualFilterAWidth, dualFilterARange,  dualFilterAMix };
constexpr FilterParams filterB { dualFilterBType,  dualFilterBCutoff, dualFilterBReso, dualFilterBDrive,
                                 dualFilterBWidth, dualFilterBRange,  dualFilterBMix };

/** What a filter type makes of its knobs. */
struct KnobRoles
{
    // The defaults hold for a filter type that gives its knobs no meaning of their own.
    const char* cutoffCaption = "Cutoff";
    const char* resoCaption = "Reso";
    bool usesWidth = false;
    bool usesRange = false;
};

// Unnamed initialisers fill the captions in order, cutoff before reso, so formant renames its
// cutoff to "Vowel" and keeps "Reso".
constexpr KnobRoles rolesOf (DualFilterType type)
{
    switch (type)
    {
        using enum DualFilterType;

        case lowpass:
        case highpass:
        case bandpass: return { .usesWidth = true };
        case peak: return { .resoCaption = "Gain", .usesWidth = true };
        case combPlus:
        case combMinus:
        case phaserPlus:
        case phaserMinus:
        case flangerPlus:
        case flangerMinus: return { .cutoffCaption = "Freq", .resoCaption = "Feedback", .usesRange = true };
        case resonator: return { "Freq", "Feedback" };
        case resonatorEven:
        case resonatorOdd: return { "Freq", "Range" };
        case formant: return { "Vowel" };
        case am:
        case chorus: return { "Rate", "Depth" };
        default: return {};
    }
}

constexpr int graphHeight = 120;
constexpr float graphRangeDb = 24.0f;
} // namespace

DualFilterEditorOverlay::DualFilterEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (plugin, { .maxWidth = 720, .maxHeight = 560, .accent = ThemeColours::accentGrey },
                        dualFilterTable)
{
    // The cutoff is captured by value because the callback outlives the loop variable. Both
    // cutoffs must stay in the knob table above, as the result of findKnob() is used without a
    // test.
    for (const auto cutoff : { filterA.cutoff, filterB.cutoff })
        findKnob (cutoff)->onUserEdit = [this, cutoff] (float, float) { onCutoffChanged (cutoff); };

    swapButton.onClick = [this] { swapFilters(); };
    addAndMakeVisible (swapButton);
}

// Ties the link to the parameters of the slot now shown. emplace() destroys an earlier link before
// it makes the new one, so two links are not alive together.
void DualFilterEditorOverlay::slotChanged()
{

    cutoffLink.emplace (FrequencyLink::Rule::keepRatio, params.object (ref (dualFilterLinkCutoff)),
                        params.object (ref (filterA.cutoff)), params.object (ref (filterB.cutoff)));
}

void DualFilterEditorOverlay::closing()
{
    // The link ends before the base class closes, and from then on onCutoffChanged() does nothing.
    cutoffLink.reset();
    KnobTableOverlay::closing();
}

bool DualFilterEditorOverlay::isCutoffLinked() const
{
    // The order matters: the parameter is read only while the editor is open.
    return isOpen() && params.isOn (ref (dualFilterLinkCutoff));
}

void DualFilterEditorOverlay::onCutoffChanged (Param cutoff)
{
    // The link has to know which of the two cutoffs was moved, since the other is the one to
    // follow at the same ratio.
    if (cutoffLink)
        cutoffLink->userMoved (params.object (ref (cutoff)));
}

void DualFilterEditorOverlay::swapFilters()
{
    if (! isOpen())
        return;

    // Opened before the first value changes, so that the seven swaps belong to one named step of
    // the history. Routing, link and the overall mix are not part of the swap.
    history.beginTransaction ("Dual Filter: Swap A/B");

    for (size_t i = 0; i < filterA.all().size(); ++i)
        swapValues (filterA.all()[i], filterB.all()[i]);
}

juce::String DualFilterEditorOverlay::getCaption (Param param) const
{
    for (const auto& filter : { filterA, filterB })
    {
        // Each filter is asked for its own type: with A as a peak and B as a lowpass, A's knob
        // reads "Gain" while B's reads "Reso".
        const auto roles = rolesOf (params.getChoice<DualFilterType> (ref (filter.type)));

        if (param == filter.cutoff || param == filter.reso)
            return param == filter.cutoff ? roles.cutoffCaption : roles.resoCaption;
    }

    return KnobTableOverlay::getCaption (param);
}

bool DualFilterEditorOverlay::isKnobEnabled (Param param) const
{
    for (const auto& filter : { filterA, filterB })
    {
        const auto roles = rolesOf (params.getChoice<DualFilterType> (ref (filter.type)));

        // Width and range are the only knobs that a type can switch off; the rest fall through to
        // the true below.
        if (param == filter.width || param == filter.range)
            return param == filter.width ? roles.usesWidth : roles.usesRange;
    }

    return true;
}

void DualFilterEditorOverlay::placeKnobs()
{
    auto area = getKnobAreaBounds();
    // Each section is cut from the top of what remains, so the order of these calls is the order
    // down the panel: graph, filter A, filter B, routing.
    responseGraph = takeSectionFromTop (area, graphHeight);

    // Three sections of one height share what is left, so that the last one ends inside the panel.
    const int height = std::max (0, area.getHeight() - 2 * sectionGap) / 3;

    const auto placeFilter = [&] (const char* title, juce::Colour accent, const FilterParams& f)
    {
        const auto box = takeSectionFromTop (area, height);
        placeInSection (title, accent, box, { f.type, f.cutoff, f.reso, f.drive, f.width, f.range, f.mix });
        return box;
    };

    placeFilter ("FILTER A", ThemeColours::accentGrey, filterA);
    // The box of filter B is kept because paintExtras() writes the note about linked cutoffs into
    // its top right corner.
    filterBBox = placeFilter ("FILTER B", ThemeColours::accentOrange, filterB);

    const auto routing = addSection ("ROUTING", ThemeColours::accentCyan, area);
    // Four equal cells in one row; the swap button takes the third, between the link and the mix.
    const auto column = [routing] (int index) { return gridCell (routing, index, 4); };

    place (dualFilterRouting, column (0));
    place (dualFilterLinkCutoff, column (1));
    swapButton.setBounds (column (2).reduced (10));
    place (dualFilterMix, column (3), ThemeColours::accentCyan);
}

void DualFilterEditorOverlay::paintExtras (juce::Graphics& g)
{
    drawResponseGraph (g);

    if (isCutoffLinked())
        drawText (g, "CUTOFF LINKED", filterBBox.withTrimmedRight (12).translated (0, 6).withHeight (18),
                  ThemeColours::accentCyan.withAlpha (0.85f), boldFont (9.5f), juce::Justification::centredRight);
}

void DualFilterEditorOverlay::drawResponseGraph (juce::Graphics& g)
{
    drawGraphBoxWithZeroLine (g, responseGraph);
    drawFilterCurve (g, DualFilterUnit::a);
    drawFilterCurve (g, DualFilterUnit::b);

    // The dashes before the "B" stand for the dashed line that drawFilterCurve() gives to that
    // filter.
    const auto legend = responseGraph.translated (0, 4).withSize (40, 12);
    drawText (g, "A", legend.withTrimmedLeft (6), ThemeColours::textDim, plainFont (9.0f),
              juce::Justification::centredLeft);
    drawText (g, "- - B", legend, ThemeColours::textDim, plainFont (9.0f), juce::Justification::centredRight);
}

void DualFilterEditorOverlay::drawFilterCurve (juce::Graphics& g, DualFilterUnit unit)
{
    const auto settings = readDualFilter ([this] (Param param) { return valueOf (param); }, unit);
    const double sampleRate = analysis.getSampleRateOrDefault();
    auto& curve = curves[(size_t) unit];

    // The settings, the sample rate and the graph's bounds are all that the path depends on.
    // Anything new that shapes the curve must join this tuple, or the old path would stay on
    // screen.
    if (const std::tuple inputs { settings, sampleRate, responseGraph }; inputs != curve.madeFrom)
    {
        // The grid has a point for each pixel of width, but at least 64, even while the graph is
        // narrow or still empty.
        const auto levels = filterResponseDb (
            ResponseGrid::logarithmic (std::max (responseGraph.getWidth(), 64), sampleRate), settings);
        // Where there are no levels, an empty path is stored with its inputs, so the response is
        // not computed again at the next repaint.
        curve = { inputs, levels ? ResponsePlot { responseGraph, graphRangeDb }.curveThrough (*levels) : juce::Path() };
    }

    // Both curves share one accent, so the dashes and the lower alpha are what tell B from A.
    if (unit == DualFilterUnit::a)
    {
        g.setColour (ThemeColours::accentGrey);
        g.strokePath (curve.path, juce::PathStrokeType (1.8f));
    }
    else
    {
        g.setColour (ThemeColours::accentGrey.withAlpha (0.65f));
        strokeDashed (g, curve.path, 1.6f, 5.0f, 4.0f);
    }
}

} // namespace Thudmesh
