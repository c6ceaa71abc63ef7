#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** The twelve notes, and below them the frequencies of the one that is hovered or pinned. */
class NoteTable : public juce::Component
{
public:
    static constexpr int width = 170, height = 254;

    /** The pitch class whose frequencies are listed, 0 for C. */
    std::optional<int> getShownNote() const noexcept { return pinnedNote ? pinnedNote : hoveredNote; }

    /** "27.5Hz", "440Hz" or "4.19kHz". */
    static juce::String frequencyText (int pitchClass, int octave);

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void paintCell (juce::Graphics&, int note) const;
    void paintOctaves (juce::Graphics&, int note) const;

    std::optional<int> hoveredNote, pinnedNote;
};

} // namespace Thudmesh
