/*
 * Shows the clipper's eight knobs in a plain grid of two lines of four. The table's order alone
 * decides each knob's place, and paintExtras draws thin separators computed from the same grid, so
 * knobs and lines move together when the window is resized.
 */
#include "ui/overlays/ClipperEditorOverlay.h"

namespace Thudmesh
{

namespace
{
// The order is the signal's path and also the reading order on screen. A ninth row would need a
// larger grid below.
constexpr KnobSpec clipperKnobSpecs[] {
    { Param::utilClipInputGain, "Input Gain", " dB" },
    { Param::utilClipDrive, "Drive", "%" },
    { Param::utilClipTone, "Tone", " Hz" },
    { Param::utilClipSymmetry, "Symmetry", "%" },
    { Param::utilClipFilter, "Clip Filter", " Hz" },
    { Param::utilClipMix, "Mix", "%" },
    { Param::utilClipLpFilter, "LP Filter", " Hz" },
    { Param::utilClipOutputGain, "Output Gain", " dB" },
};

constexpr KnobTable clipperTable {
    .rows = clipperKnobSpecs,
    .titleSuffix = ": Clip Distortion",
    .helpText = "Input Gain -> Drive -> Tone (HP) -> Symmetry clip -> Clip Filter (LP) -> Mix -> LP Filter -> Output "
                "Gain  |  Esc = close",
    .helpFontHeight = 10.5f,
    .border = 18,
    .cellStyle = { .insetX = 10,
                   .captionHeight = 15,
                   .badgeHeight = 16,
                   .controlInsetX = 0,
                   .captionFontHeight = 9.5f,
                   .badgeFontHeight = 9.5f },
};

constexpr int columns = 4, lines = 2;
} // namespace

ClipperEditorOverlay::ClipperEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (
        plugin, { .maxWidth = 620, .maxHeight = 320, .accent = ThemeColours::accentGrey, .titleBandHeight = 36 },
        clipperTable)
{}

void ClipperEditorOverlay::placeKnobs()
{
    // The index counts along the lines: Mix is number 5, so it lands in the second line, second
    // column.
    for (int index = 0; const auto& spec : clipperKnobSpecs)
        place (spec.param, gridCell (getKnobAreaBounds(), index++, columns, lines));
}

void ClipperEditorOverlay::paintExtras (juce::Graphics& g)
{
    const auto area = getKnobAreaBounds();

    // The separators get a fixed thickness of 1 pixel, so without this check they could be drawn
    // even in an area with no height.
    if (area.isEmpty())
        return;

    g.setColour (white (0.08f));
    g.fillRect (area.withY (area.getCentreY()).withHeight (1));

    // Cells 2 and 6 start the right half of their lines, so their left edges mark the middle. Each
    // separator stops 4 pixels short of the cell's top and bottom.
    for (int line = 0; line < lines; ++line)
        g.fillRect (gridCell (area, line * columns + columns / 2, columns, lines).withWidth (1).reduced (0, 4));
}

} // namespace Thudmesh
