/*
 * Paints a grid of notes and, below it, one note's frequencies in nine octaves. Mouse movement
 * sets the hovered note and a click sets or clears the pinned one; the pin wins, so the list stays
 * put while the mouse crosses other notes. gridCell() lays out both lists, and noteAt() searches
 * the same cells, so hit tests match the drawing.
 */
#include "ui/shell/panels/output/NoteTable.h"

#include "ui/common/NoteNames.h"
#include "ui/shell/panels/PanelDrawing.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Thudmesh
{

namespace
{
constexpr int columnWidth = NoteTable::width / 2, cellHeight = 24, lineHeight = 18;
// Six rows of 24 px end at y 144. The heading and five lines of 18 px follow and end at 252, which
// just fits the height of 254.
constexpr int infoY = cellHeight * notesPerOctave / 2;
constexpr int numOctaves = 9;
constexpr auto left = juce::Justification::centredLeft;

/** Both lists run left, right, left, right. */
juce::Rectangle<int> gridCell (int index, int top, int height)
{
    // Index 5 is in the right column of the third row, so a note cell there starts at x 85 and y
    // 48.
    return { columnWidth * (index % 2), top + height * (index / 2), columnWidth, height };
}

std::optional<int> noteAt (juce::Point<int> point)
{
    for (int note = 0; note < notesPerOctave; ++note)
        if (gridCell (note, 0, cellHeight).contains (point))
            return note;

    return {};
}
} // namespace

juce::String NoteTable::frequencyText (int pitchClass, int octave)
{
    // MIDI note 0 is the C of octave -1, hence the + 1: A is 9, and in octave 4 it becomes 9 + 12
    // * 5 = 69, which is 440 Hz.
    const auto hz = juce::MidiMessage::getMidiNoteInHertz (pitchClass + notesPerOctave * (octave + 1));

    if (hz >= 1000.0)
        return juce::String (hz / 1000.0, 2) + "kHz";

    return juce::String (hz, hz < 100.0 ? 1 : 0) + "Hz"; // no decimals asked for: six significant digits
}

void NoteTable::mouseMove (const juce::MouseEvent& e)
{
    updateShown (*this, hoveredNote, noteAt (e.getPosition()));
}

void NoteTable::mouseExit (const juce::MouseEvent&)
{
    updateShown (*this, hoveredNote, std::nullopt);
}

void NoteTable::mouseDown (const juce::MouseEvent& e)
{
    // A click on the pinned note releases it, one on another note moves the pin there, and one
    // outside the grid changes nothing.
    if (const auto note = noteAt (e.getPosition()))
        updateShown (*this, pinnedNote, note == pinnedNote ? std::nullopt : note);
}

void NoteTable::paint (juce::Graphics& g)
{
    for (int note = 0; note < notesPerOctave; ++note)
        paintCell (g, note);

    if (const auto note = getShownNote())
        paintOctaves (g, *note);
    else
        drawFittedText (g, "Hover a note above to see its frequency in every octave, click to pin it",
                        getLocalBounds().withTop (infoY), ThemeColours::textDim, plainFont (9.5f),
                        juce::Justification::centred, 3);
}

void NoteTable::paintCell (juce::Graphics& g, int note) const
{
    using namespace ThemeColours;

    const auto cell = gridCell (note, 0, cellHeight).reduced (2).toFloat();
    const auto isPinned = note == pinnedNote;
    const auto isLit = isPinned || note == hoveredNote;
    // Black keys repeat in each octave, so the pitch class can stand in for a full MIDI note
    // number.
    const auto isSharp = juce::MidiMessage::isMidiNoteBlack (note);

    fillRounded (g, cell, 4.0f,
                 isLit ? accentViolet.withAlpha (isPinned ? 0.4f : 0.28f) : white (isSharp ? 0.03f : 0.06f));

    if (isPinned)
        outlineRounded (g, cell, 4.0f, accentViolet, 1.3f);

    drawText (g, pitchClassName (note), cell, isLit ? white() : isSharp ? textDim : textPrimary, boldFont (11.0f));
}

void NoteTable::paintOctaves (juce::Graphics& g, int note) const
{
    // A pinned note takes precedence over a hovered one, so if there is a pin, it is the note
    // listed here.
    const auto heading =
        pitchClassName (note) + juce::String (" across every octave:") + (pinnedNote ? "  (pinned)" : "");

    drawFittedText (g, heading, { 0, infoY, width, lineHeight }, ThemeColours::textPrimary, boldFont (12.0f), left);

    for (int octave = 0; octave < numOctaves; ++octave)
    {
        auto line = gridCell (octave, infoY + lineHeight, lineHeight);

        // removeFromLeft() also shortens the line, which leaves 51 of its 85 px for the frequency.
        // The label therefore has to be drawn first.
        drawText (g, "Oct " + juce::String (octave), line.removeFromLeft (34), ThemeColours::textDim, plainFont (10.5f),
                  left);
        drawFittedText (g, frequencyText (note, octave), line, ThemeColours::accentViolet, plainFont (10.5f), left);
    }
}

} // namespace Thudmesh
