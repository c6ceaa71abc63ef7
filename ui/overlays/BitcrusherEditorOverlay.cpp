/*
 * Places the crusher's controls in four stacked sections, quantizer, resampler, filter and master,
 * and leaves painting and editing to the base class. The one read-out it changes is the
 * resolution's, which getBadgeText writes in whole bits.
 */
#include "ui/overlays/BitcrusherEditorOverlay.h"

#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
using enum Param;

// The resolution has no unit here because its badge text comes from getBadgeText. For a pill, the
// last two texts name its off and on states, so "Riser" is DC Shift off and "Tread" is on.
constexpr KnobSpec bitcrusherKnobSpecs[] {
    { utilCrushBits, "Resolution" },
    KnobSpec::pill (utilCrushDcShift, "DC Shift", "Riser", "Tread"),
    { utilCrushDither, "Dithering", "%" },
    { utilCrushFreq, "Frequency", " Hz" },
    { utilCrushJitter, "Jitter", "%" },
    KnobSpec::pill (utilCrushApproxOn, "Approx On", "Off", "On"),
    { utilCrushApproxDeviation, "Approx Dev", "%" },
    KnobSpec::pill (utilCrushImagesOn, "Images On", "Off", "On"),
    { utilCrushImagesShift, "Images Shift", "%" },
    { utilCrushFilterType, "Type" },
    { utilCrushFilterCutoff, "Cutoff", " Hz" },
    { utilCrushFilterReso, "Reso/BWidth", "%" },
    KnobSpec::pill (utilCrushFilterOrder, "Order", "Pre", "Post"),
    { utilCrushPreamp, "Preamp", " dB" },
    { utilCrushMix, "Mix", "%" },
    { utilCrushOutput, "Output", " dB" },
};

// Captions and badges are set small here, as the resampler has to fit two lines of controls into
// its section.
constexpr KnobTable bitcrusherTable {
    .rows = bitcrusherKnobSpecs,
    .titleSuffix = ": Bitcrusher",
    .helpText = "Preamp -> Quantizer -> Resampler -> Filter -> Master  |  Esc = close",
    .helpFontHeight = 10.5f,
    .cellStyle = { .captionHeight = 16, .badgeHeight = 17, .captionFontHeight = 9.5f, .badgeFontHeight = 9.5f },
};
} // namespace

BitcrusherEditorOverlay::BitcrusherEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (plugin, { .maxWidth = 780, .maxHeight = 620, .accent = ThemeColours::accentOrange },
                        bitcrusherTable)
{}

void BitcrusherEditorOverlay::placeKnobs()
{
    auto area = getKnobAreaBounds();
    // Four sections have three gaps between them. The shares below apply to the height without
    // these gaps.
    const int height = area.getHeight() - 3 * sectionGap;

    // The quantizer's one line of knobs is as tall as the filter's, which leaves them room to be grabbed.
    placeInSection ("QUANTIZER", ThemeColours::accentOrange, takeSectionFromTop (area, shareOf (height, 0.22f)),
                    { utilCrushBits, utilCrushDcShift, utilCrushDither });
    // Six controls in two lines, given by the last argument, need a larger share than the
    // single-line sections.
    placeInSection ("RESAMPLER", ThemeColours::accentViolet, takeSectionFromTop (area, shareOf (height, 0.34f)),
                    { utilCrushFreq, utilCrushJitter, utilCrushApproxOn, utilCrushApproxDeviation, utilCrushImagesOn,
                      utilCrushImagesShift },
                    2);
    placeInSection ("FILTER", ThemeColours::accentAmber, takeSectionFromTop (area, shareOf (height, 0.22f)),
                    { utilCrushFilterType, utilCrushFilterCutoff, utilCrushFilterReso, utilCrushFilterOrder });
    // Takes the height that is left, about 22%, so it also absorbs any rounding of the shares
    // above. Changing one of those changes this section too.
    placeInSection ("MASTER", ThemeColours::accentCyan, area, { utilCrushPreamp, utilCrushMix, utilCrushOutput });
}

// Every parameter but the resolution keeps the base class's text, made from its row in the table.
juce::String BitcrusherEditorOverlay::getBadgeText (Param param) const
{
    return param == utilCrushBits ? formatCrushBits (valueOf (param)) : KnobTableOverlay::getBadgeText (param);
}

} // namespace Thudmesh
