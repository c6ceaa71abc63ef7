#pragma once

#include "ui/shell/panels/output/HistoryPanel.h"
#include "ui/shell/panels/output/NoteTable.h"

namespace Thudmesh
{

class PatchLayout;

/** The right-hand column: note frequencies, the project's notes and the history. It sets its own size, and fills the
    height of the viewport that shows it.
*/
class OutputPanel : public juce::Component, private juce::Timer
{
public:
    explicit OutputPanel (Uses<PatchLayout, UndoHistory, PinBoard>);

    void timerCallback() override { followStoredNotes(); }
    void paint (juce::Graphics&) override;
    void resized() override { layoutSections(); }
    void parentSizeChanged() override { layoutSections(); }
    void parentHierarchyChanged() override { layoutSections(); }
    void mouseDown (const juce::MouseEvent&) override;

private:
    /** A heading that folds the component below it. */
    struct Section
    {
        const char* title;
        juce::Colour colour;
        juce::Component& body;
        juce::Rectangle<int> header {};
    };

    void setUpNotesEditor();
    juce::String getProjectNotes() const;
    bool followStoredNotes();
    void storeTypedNotes();

    void layoutSections();
    void drawSectionHeader (juce::Graphics&, const Section&) const;

    PatchLayout& layout;
    NoteTable noteTable;
    juce::TextEditor notesEditor;
    HistoryPanel historyPanel;
    std::array<Section, 2> sections;
    juce::String knownNotes; // as last read from or written to LAYOUT
    bool layoutInProgress = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutputPanel)
};

} // namespace Thudmesh
