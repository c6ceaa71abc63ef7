/*
 * Shows the detected pitch as a note, its deviation, and its distance to a chosen target. A
 * refresh takes a snapshot of the output and detects the pitch; painting derives the texts and the
 * colour from the stored pitch and target.
 */
#include "ui/shell/panels/analysers/TunerPane.h"

#include "plugin/Analysis.h"
#include "ui/common/NoteNames.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr auto inTuneCents = 10.0f, nearlyInTuneCents = 25.0f;

// The cast drops the fraction: 12.7 reads "+12c" and -7.9 reads "-7c".
juce::String centsText (float cents)
{
    return (cents >= 0.0f ? "+" : "") + juce::String ((int) cents) + "c";
}

juce::Colour colourOfCents (float cents)
{
    if (std::abs (cents) < inTuneCents)
        return ThemeColours::accentGreen;

    return std::abs (cents) < nearlyInTuneCents ? juce::Colours::orange : juce::Colours::red;
}
} // namespace

// The deviation is measured from the nearest note, the distance towards the target, so a positive
// distance means tuning up. An exact note of 69.25 with target 0 gives "+25c" in red, since 25 is
// no longer below the limit, and its nearest target is 72, hence "+275c to target".
TunerReading TunerReading::of (float hz, int target)
{
    const auto exact = noteOfFrequency (hz);
    const auto nearest = std::round (exact);
    const auto cents = (exact - nearest) * 100.0f;
    const auto nearestTarget = std::round ((exact - (float) target) / notesPerOctave) * notesPerOctave + (float) target;

    return { noteName ((int) nearest), juce::String (hz, 1) + " Hz  " + centsText (cents),
             centsText ((nearestTarget - exact) * 100.0f) + " to target", colourOfCents (cents) };
}

TunerPane::TunerPane (Analysis& source)
    : analysis (source), targetStepper ([this] { return juce::String ("Tgt ") + pitchClassName (tunerTarget); },
                                        [this] (int direction) { stepTarget (direction); })
{
    addAndMakeVisible (targetStepper);
}

// Wraps round at both ends: one step down from 0 gives the last pitch class, where a plain
// remainder would stay negative.
void TunerPane::stepTarget (int direction)
{
    updateShown (*this, tunerTarget, juce::negativeAwareModulo (tunerTarget + direction, notesPerOctave));
}

void TunerPane::refresh()
{
    // Detection is skipped while the snapshot reports nothing new, and the last pitch stays.
    if (output.update (analysis.getDisplay().outputRing[0]))
        updateShown (*this, pitch, detector.detectPitch (output.values(), analysis.getSampleRateOrDefault()));
}

void TunerPane::resized()
{
    targetStepper.setBounds (4, getHeight() - 22, getWidth() - 8, 18);
}

void TunerPane::paint (juce::Graphics& g)
{
    const juce::Rectangle noteArea (0, 4, getWidth(), 32), detailArea (0, 36, getWidth(), 16);

    paintPane (g, getLocalBounds());

    // Returning here also keeps a frequency of zero out of the reading.
    if (pitch <= 0.0f)
    {
        drawText (g, "--", noteArea, ThemeColours::textDim, boldFont (20.0f));
        drawText (g, "no pitch detected", detailArea, ThemeColours::textDim, plainFont (9.5f));
        return;
    }

    const auto reading = TunerReading::of (pitch, tunerTarget);

    drawText (g, reading.note, noteArea, ThemeColours::textPrimary, boldFont (24.0f));
    drawText (g, reading.deviation, detailArea, reading.deviationColour, boldFont (9.5f));
    drawFittedText (g, reading.distanceToTarget, { 6, getHeight() - 38, getWidth() - 12, 14 },
                    ThemeColours::accentViolet, plainFont (9.0f));
}

} // namespace Thudmesh
