/*
 * Turns a module's filter parameters into response curves across the card's face. Each painter
 * reads its values through the snapshot, packs them into filter settings, has the level in dB
 * computed at each point of a logarithmic frequency grid, and strokes the path that the shared
 * plot lays through those levels. The levels are optional: a type without a response leaves an
 * empty path or just the centre line.
 */
#include "engine/dsp/PhatFilterTypes.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/FilterResponse.h"
#include "ui/common/ResponsePlot.h"

namespace Thudmesh
{

namespace
{
const ResponsePlot plot { faceArea };

// One segment per pixel of the face unless the caller asks for fewer. The grid depends on the
// sample rate, so reading it here also makes the card repaint when the rate changes.
ResponseGrid gridOf (const FaceSnapshot& face, int numSegments = faceArea.getWidth())
{
    return ResponseGrid::logarithmic (numSegments, face.getSampleRate());
}

/** Empty for a type that has no curve. */
juce::Path curveOf (const ResponseGrid& grid, const FilterSettings& filter)
{
    const auto levels = filterResponseDb (grid, filter);
    return levels ? plot.curveThrough (*levels) : juce::Path();
}

/** What the wheel changes on a Filter card; empty where it changes nothing. */
juce::String captionOf (const FilterSettings& filter)
{
    using enum FilterType;
    // Both tables are indexed by the same slope value, so their order must follow that of
    // FilterSlope. Slope 1 reads "12dB/oct" on a lowpass and "Normal" on a bandpass.
    constexpr std::array slopes { "6dB/oct", "12dB/oct", "18dB/oct", "24dB/oct" };
    constexpr std::array widths { "Wide", "Normal", "Narrow", "V.Narrow" };

    const auto isOneOf = [&] (auto... types) { return ((filter.type == types) || ...); };

    if (isOneOf (lowpass, highpass))
        return slopes[(size_t) filter.slope];

    if (isOneOf (bandpass, peak))
        return widths[(size_t) filter.slope];

    // These types ignore the slope and show their stage count instead, so 4 stages read "Range 4".
    if (isOneOf (combPlus, combMinus, phaserPlus, phaserMinus, flangerPlus, flangerMinus))
        return "Range " + juce::String (filter.numStages);

    return {};
}

// Picks the response formula by filter type, from plain values without modulation. Empty for the
// ring modulator, which has no response to plot.
std::optional<Decibels> phatFilterResponseDb (const FaceSnapshot& face)
{
    // A coarse grid of 32 segments in place of one per pixel.
    constexpr int numSegments = 32;

    const auto grid = gridOf (face, numSegments);
    const auto type = face.getChoice<PhatFilterType> (Param::utilDonkeyFilterType);
    const auto cutoff = face.getSlotParamValue (Param::utilDonkeyCutoff);
    const auto resonance = fromPercent (face.getSlotParamValue (Param::utilDonkeyReso));
    const auto drive = fromPercent (face.getSlotParamValue (Param::utilDonkeyFilterDrive));
    const auto stages = filterRangeToSlope (face.getInt (Param::utilDonkeyFilterRange));

    if (type == PhatFilterType::ringMod)
        return {};

    // A peak gives the two knobs other roles: resonance sets the gain and drive sets the width.
    if (type == PhatFilterType::peak)
        return peakingFilterResponseDb (grid, { cutoff, peakGainDb (resonance), phatPeakQ (drive) });

    // For the combs the cutoff places the teeth, while type and resonance together set the
    // feedback. Drive and stages play no part.
    if (type == PhatFilterType::combPlus || type == PhatFilterType::combMinus)
        return feedbackCombResponseDb (grid, cutoff, phatCombFeedback (type, resonance));

    return filterResponseDb (
        grid, borrowFilter (
                  { .type = filterTypeOf (type), .cutoffHz = cutoff, .resonance = resonance, .numStages = stages }));
}
} // namespace

void paintFilterFace (juce::Graphics& g, const FaceSnapshot& face)
{
    // Cutoff, resonance and drive are read with modulation, so the curve moves as they are
    // modulated. Type, slope and range are read plain.
    const FilterSettings filter { .type = face.getChoice<FilterType> (Param::filterType),
                                  .cutoffHz = face.getModulatedSlotValue (Param::filterCutoff),
                                  .resonance = face.getModulatedSlotValue (Param::filterReso),
                                  .drivePercent = face.getModulatedSlotValue (Param::filterDrive),
                                  .slope = FilterSlope (face.getInt (Param::filterSlope)),
                                  .numStages = filterRangeToSlope (face.getInt (Param::filterRange)) };

    drawCentreLine (g);
    strokeCurve (g, curveOf (gridOf (face), filter), ThemeColours::accentAmber);

    // Without a caption the wheel changes nothing here, so the hint to scroll is left out as well.
    if (const auto caption = captionOf (filter); caption.isNotEmpty())
    {
        auto area = faceArea;
        // Each call cuts its strip off what is left of the area. The 5 px hint has to be taken
        // first, so that the 13 px caption lands above it.
        const auto hintArea = area.removeFromBottom (5);

        drawFittedText (g, caption, area.removeFromBottom (13), ThemeColours::textPrimary, boldFont (11.0f));
        drawFittedText (g, "scroll to change", hintArea, ThemeColours::textDim, plainFont (8.0f));
    }
}

void paintDualFilterFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto grid = gridOf (face);
    // Hands readDualFilter the modulated values, so both units are drawn as modulated. They share
    // one grid as well.
    const auto valueOf = [&] (Param param) { return face.getModulatedSlotValue (param); };

    drawCentreLine (g);
    strokeCurve (g, curveOf (grid, readDualFilter (valueOf, DualFilterUnit::a)), ThemeColours::accentGrey);

    // strokeDashed takes no colour, so it has to be set beforehand. The dashes tell unit b from
    // the solid line of unit a.
    g.setColour (ThemeColours::accentGrey.withAlpha (0.6f));
    strokeDashed (g, curveOf (grid, readDualFilter (valueOf, DualFilterUnit::b)), 1.3f, 4.0f, 3.0f);

    drawFaceHint (g, fullEditorHint);
}

void paintPhatFilterFace (juce::Graphics& g, const FaceSnapshot& face)
{
    drawCentreLine (g);

    // With the ring modulator there are no levels, and the face keeps only its centre line.
    if (const auto levels = phatFilterResponseDb (face))
    {
        strokeCurve (g, plot.curveThrough (*levels), ThemeColours::accentOrange);
        drawFaceHint (g, fullEditorHint);
    }
}

// Draws the same filter twice: faintly at the cutoff that the user set, then strongly at the
// cutoff that the meter reports. Resonance and slope are the same in both.
void paintAutoFilterFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto grid = gridOf (face);
    const auto grey = ThemeColours::accentGrey;

    FilterSettings filter { .type = filterTypeOf (face.getChoice<AutoFilterType> (Param::utilAutoFilterType)),
                            .cutoffHz = face.getSlotParamValue (Param::utilAutoFilterCutoff),
                            .resonance = fromPercent (face.getSlotParamValue (Param::utilAutoFilterReso)) };

    // The slope shows only as a width here: Lowpass and Highpass stay at 12 dB/oct.
    if (filter.type == FilterType::bandpass || filter.type == FilterType::peak)
        filter.slope = FilterSlope (face.getInt (Param::utilAutoFilterSlope));

    drawCentreLine (g);
    strokeCurve (g, curveOf (grid, filter), grey.withAlpha (0.28f), 1.2f);

    // The settings are reused, so the faint curve must be stroked before this overwrites the
    // cutoff. A meter that is not finite reads as 0, which has no place on a logarithmic axis,
    // hence the clamp.
    filter.cutoffHz = clampAudible (face.read (face.display.autoFilterCutoff));
    strokeCurve (g, curveOf (grid, filter), grey, 1.6f);
    drawFaceMarker (g, juce::roundToInt (plot.xOf (filter.cutoffHz)), grey.withAlpha (0.5f));

    drawFaceHint (g, fullEditorHint);
}

} // namespace Thudmesh
