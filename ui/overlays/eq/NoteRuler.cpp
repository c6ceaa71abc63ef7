/*
 * Paints a piano keyboard into a strip below the EQ plot, placing keys through the plot's own
 * mapping from frequency to x so that they line up with it. paintNoteRuler fills the background,
 * runs drawKeys once for the white keys and once for the black, then adds discs for the bands.
 * noteAtX goes the other way, from an x back to a note.
 */
#include "ui/overlays/eq/NoteRuler.h"

#include "ui/common/NoteNames.h"
#include "ui/common/Theme.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Thudmesh
{

namespace
{
constexpr int lowestNote = 12, highestNote = 127;
constexpr float narrowestKey = 1.2f, narrowestLabelledKey = 13.0f;

void fillKey (juce::Graphics& g, juce::Rectangle<float> key, float corner, juce::Colour colour)
{
    juce::Path outline;
    // The four flags stand for top left, top right, bottom left and bottom right, so just the
    // lower end is rounded.
    outline.addRoundedRectangle (key.getX(), key.getY(), key.getWidth(), key.getHeight(), corner, corner, false, false,
                                 true, true);
    g.setColour (colour);
    g.fillPath (outline);
}

void drawWhiteKey (juce::Graphics& g, juce::Rectangle<float> key, int note)
{
    constexpr float corner = 3.5f;

    fillKey (g, key.reduced (0.4f, 0.0f), corner, ThemeColours::accentViolet.darker (0.8f).withAlpha (0.55f));
    g.setColour (black (0.5f));
    g.drawVerticalLine ((int) key.getRight(), key.getY(), key.getBottom() - corner);

    if (note % notesPerOctave == 0 && key.getWidth() > narrowestLabelledKey)
        drawText (g, noteName (note), key.removeFromBottom (11.0f), white (0.5f), plainFont (8.0f));
}

void drawBlackKey (juce::Graphics& g, juce::Rectangle<float> key)
{
    // Taking a fifth off both sides leaves 60% of the width: a key of 14 pixels becomes 8.4 wide.
    fillKey (g, key.reduced (key.getWidth() * 0.2f, 0.0f).withHeight (27.0f), 2.5f,
             ThemeColours::accentViolet.brighter (0.3f).withAlpha (0.85f));
}

/** A key reaches from the note below to the note above; those off the plot shrink to nothing at its edge. */
void drawKeys (juce::Graphics& g, const ResponsePlot& plot, float top, bool blackKeys)
{
    for (int note = lowestNote; note <= highestNote; ++note)
    {
        if (juce::MidiMessage::isMidiNoteBlack (note) != blackKeys)
            continue;

        const auto key = juce::Rectangle<float>::leftTopRightBottom (
            plot.xOf (frequencyOfNote (note - 1)), top, plot.xOf (frequencyOfNote (note + 1)), top + 42.0f);

        if (key.getWidth() < narrowestKey)
            continue;

        if (blackKeys)
            drawBlackKey (g, key);
        else
            drawWhiteKey (g, key, note);
    }
}
} // namespace

float frequencyOfNote (int note)
{
    return (float) juce::MidiMessage::getMidiNoteInHertz (note);
}

// Rounds to the nearest semitone and clamps, so an x beyond either end of the keyboard gives the
// end key.
int noteAtX (const ResponsePlot& plot, int x)
{
    return std::clamp (juce::roundToInt (noteOfFrequency (plot.frequencyAt ((float) x))), lowestNote, highestNote);
}

void paintNoteRuler (juce::Graphics& g, const ResponsePlot& plot, juce::Rectangle<int> strip, const EqShape& eq)
{
    if (strip.isEmpty())
        return;

    g.setColour (ThemeColours::background.darker (0.45f));
    g.fillRect (strip);
    g.setColour (white (0.07f));
    g.fillRect (strip.withHeight (1));

    drawKeys (g, plot, (float) strip.getY(), false);
    // Black keys come second, as the white ones would otherwise cover them.
    drawKeys (g, plot, (float) strip.getY(), true);

    for (const auto& band : eq.bands)
    {
        // A band above the top key has no key to mark and is skipped. Otherwise the disc sits on
        // the rounded note: 450 Hz rounds to note 69 and is marked at 440 Hz.
        if (const int note = juce::roundToInt (noteOfFrequency (band.hz)); note <= highestNote)
        {
            const juce::Point centre (plot.xOf (frequencyOfNote (note)), (float) strip.getBottom() - 15.0f);
            fillDisc (g, centre, 11.0f, black (0.45f));
            fillDisc (g, centre, 9.0f, band.colour());
        }
    }
}

} // namespace Thudmesh
