/*
 * Arranges the reverb's knobs in three stacked sections beneath a drawn decay curve. placeKnobs
 * cuts the curve's strip off the top of the knob area and keeps it in decayDisplay, which
 * paintExtras then fills from the current size and decay values. The layout therefore has to run
 * before the first paint for the curve to have a place.
 */
#include "ui/overlays/AdvancedReverbEditorOverlay.h"

#include "ui/overlays/OverlaySection.h"

namespace Thudmesh
{

namespace
{
using enum Param;

// The rows hold caption and unit; where a knob sits is decided in placeKnobs. A parameter added
// here needs a place there too.
constexpr KnobSpec advancedReverbKnobSpecs[] {
    { utilAdvReverbMode, "Mode" },
    { utilAdvReverbSize, "Size", "%" },
    { utilAdvReverbDecay, "Decay", "%" },
    { utilAdvReverbWidth, "Width", "%" },
    { utilAdvReverbDepth, "Depth", "%" },
    { utilAdvReverbHighPass, "High Pass", " Hz" },
    { utilAdvReverbLowPass, "Low Pass", " Hz" },
    { utilAdvReverbPreDelay, "Pre-Delay", " ms" },
    { utilAdvReverbMix, "Mix", "%" },
    KnobSpec::pill (utilAdvReverbTrigger, "Trigger", "Free", "Note"),
};

constexpr KnobTable advancedReverbTable {
    .rows = advancedReverbKnobSpecs,
    .titleSuffix = ": Advanced Reverb",
    .helpText = "A 4-line reverb tank -- Mode also cycles via Ctrl+scroll on the card  |  Esc = close",
};

constexpr int decayDisplayHeight = 84;

/** A damped sine that stands for the tail; it is no measurement. Size and decay run from 0 to 1. */
juce::Path makeTailSketch (juce::Rectangle<float> area, float size, float decay)
{
    constexpr int steps = 96;

    // Size sets how many waves fit: 6 radians at 0 is just under one cycle, 16 at 1 about two and
    // a half.
    const float radians = 6.0f + 10.0f * size;
    // More decay means less damping. At 1 the wave still has about 22% of its height at the right
    // edge (exp (-1.5)), at 0 practically nothing (exp (-7.5)).
    const float damping = 1.5f + 6.0f * (1.0f - decay);

    juce::Path path;
    path.startNewSubPath (area.getX(), area.getCentreY());

    for (int i = 1; i <= steps; ++i)
    {
        const float t = (float) i / steps;
        // Relative y grows downwards, hence the minus for an upward first swing. The factor 0.42
        // keeps the curve at least 8% of the height away from the top and bottom.
        path.lineTo (area.getRelativePoint (t, 0.5f - 0.42f * std::sin (t * radians) * std::exp (-t * damping)));
    }

    return path;
}
} // namespace

AdvancedReverbEditorOverlay::AdvancedReverbEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (plugin, { .maxWidth = 860, .maxHeight = 740, .accent = ThemeColours::accentGrey },
                        advancedReverbTable)
{}

void AdvancedReverbEditorOverlay::placeKnobs()
{
    auto area = getKnobAreaBounds();
    decayDisplay = takeSectionFromTop (area, decayDisplayHeight);

    // Two gaps part the three sections, so the shares are taken from the height without them.
    // OUTPUT gets what is left, about 34%.
    const int height = area.getHeight() - 2 * sectionGap;

    placeInSection ("SPACE", ThemeColours::accentGrey, takeSectionFromTop (area, shareOf (height, 0.36f)),
                    { utilAdvReverbMode, utilAdvReverbSize, utilAdvReverbDecay, utilAdvReverbWidth });
    placeInSection ("COLOR", ThemeColours::accentOrange, takeSectionFromTop (area, shareOf (height, 0.30f)),
                    { utilAdvReverbDepth, utilAdvReverbHighPass, utilAdvReverbLowPass });
    placeInSection ("OUTPUT", ThemeColours::accentCyan, area,
                    { utilAdvReverbPreDelay, utilAdvReverbMix, utilAdvReverbTrigger });
}

void AdvancedReverbEditorOverlay::paintExtras (juce::Graphics& g)
{
    // The knobs hold percent, the sketch wants 0 to 1.
    const auto tail = makeTailSketch (decayDisplay.toFloat(), 0.01f * valueOf (utilAdvReverbSize),
                                      0.01f * valueOf (utilAdvReverbDecay));

    drawGraphBoxWithZeroLine (g, decayDisplay);
    g.setColour (ThemeColours::accentGrey);
    g.strokePath (tail, juce::PathStrokeType (1.6f));
}

} // namespace Thudmesh
