/*
 * Stacks a note table, a text editor and the undo history in a side panel. layoutSections() places
 * them from top to bottom and runs again after a click on the panel or a change in the history.
 * The notes exist in the editor and in the patch layout; knownNotes holds the text last seen in
 * the layout or typed, which tells a change from elsewhere from the user's typing.
 */
#include "ui/shell/panels/output/OutputPanel.h"

#include "model/LayoutKeys.h"
#include "plugin/PatchLayout.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr int panelWidth = 190, margin = 10;
constexpr int headerHeight = 20, sectionGap = 12;
} // namespace

OutputPanel::OutputPanel (Uses<PatchLayout, UndoHistory, PinBoard> plugin)
    : layout (plugin.get<PatchLayout>()),
      historyPanel (plugin), sections { Section { "NOTE -> FREQUENCY", ThemeColours::accentViolet, noteTable },
                                        Section { "NOTES", ThemeColours::accentAmber, notesEditor } }
{
    setOpaque (true);
    setUpNotesEditor();
    // layoutSections() moves the section bodies but doesn't size them, so both need their size
    // before the first layout. The editor gets its own in setUpNotesEditor().
    noteTable.setSize (NoteTable::width, NoteTable::height);
    historyPanel.onChanged = [this] { layoutSections(); };

    addAndMakeVisible (noteTable);
    addAndMakeVisible (notesEditor);
    addAndMakeVisible (historyPanel);

    layoutSections();
    startTimerHz (20);
}

void OutputPanel::setUpNotesEditor()
{
    using namespace ThemeColours;

    notesEditor.setMultiLine (true);
    notesEditor.setReturnKeyStartsNewLine (true);
    notesEditor.setFont (plainFont (11.5f));
    notesEditor.setColour (juce::TextEditor::backgroundColourId, black (0.28f));
    notesEditor.setColour (juce::TextEditor::outlineColourId, white (0.1f));
    notesEditor.setColour (juce::TextEditor::focusedOutlineColourId, accentAmber.withAlpha (0.7f));
    notesEditor.setColour (juce::TextEditor::textColourId, textPrimary);
    notesEditor.setColour (juce::CaretComponent::caretColourId, accentAmber);
    notesEditor.setTextToShowWhenEmpty ("Notes...", textDim.withAlpha (0.6f));
    notesEditor.setSize (panelWidth - 2 * margin, 130);
    notesEditor.onTextChange = [this] { storeTypedNotes(); };

    followStoredNotes();
}

juce::String OutputPanel::getProjectNotes() const
{
    // A layout without this property gives a void value, whose text is empty.
    return layout.getLayout()[LayoutKeys::projectNotes].toString();
}

// Compares with the notes last seen, not with the editor's text: that runs ahead while a keystroke is on its way.
bool OutputPanel::followStoredNotes()
{
    const auto stored = getProjectNotes();

    if (stored == knownNotes)
        return false;

    knownNotes = stored;
    // The false keeps the editor from reporting this as a change, which would come back as typed
    // notes.
    notesEditor.setText (stored, false);
    return true;
}

void OutputPanel::storeTypedNotes()
{
    // Notes that were loaded since the last tick win over a keystroke into the old ones.
    if (followStoredNotes())
        return;

    // Set together with the property, so the next comparison finds them equal and leaves the
    // editor and its caret alone.
    knownNotes = notesEditor.getText();
    // Without an undo manager, so this write records no undo step.
    layout.getLayout().setProperty (LayoutKeys::projectNotes, knownNotes, nullptr);
}

void OutputPanel::layoutSections()
{
    // Changing sizes below notifies the parent and listeners. If that leads back here, the nested
    // call is dropped instead of recursing.
    if (layoutInProgress)
        return;

    const juce::ScopedValueSetter guard (layoutInProgress, true);
    auto y = 8;

    for (auto& section : sections)
    {
        section.header = { 0, y, panelWidth, headerHeight };
        section.body.setTopLeftPosition (margin, section.header.getBottom());
        // A hidden body takes no space: the first header covers y 8 to 28, and the next starts at
        // 294 below the open table, or at 40 if it is closed.
        y = (section.body.isVisible() ? section.body.getBottom() : section.header.getBottom()) + sectionGap;
    }

    historyPanel.setBounds (0, y, panelWidth, historyPanel.getPreferredHeight());

    // Inside a viewport the panel is at least as high as the visible part, so that it fills it
    // even with its sections closed. During construction there is no parent yet, and the content
    // alone decides.
    const auto* viewport = findParentComponentOfClass<juce::Viewport>();
    setSize (panelWidth,
             std::max (historyPanel.getBottom(), viewport != nullptr ? viewport->getMaximumVisibleHeight() : 0));
    // The headers are painted by the panel itself and may have moved although its size is the
    // same.
    repaint();
}

void OutputPanel::mouseDown (const juce::MouseEvent& e)
{
    // The headers aren't components, so clicks on them arrive here. The body's visibility is also
    // the record of whether a section is open, which the layout and the chevron read.
    for (auto& section : sections)
        if (section.header.contains (e.getPosition()))
            section.body.setVisible (! section.body.isVisible());

    layoutSections();
}

void OutputPanel::paint (juce::Graphics& g)
{
    paintSidePanel (g, getLocalBounds().removeFromLeft (1));

    for (const auto& section : sections)
        drawSectionHeader (g, section);
}

void OutputPanel::drawSectionHeader (juce::Graphics& g, const Section& section) const
{
    const auto y = section.header.getY();

    fillDisc (g, juce::Point (margin + 3, y + 6).toFloat(), 6.0f, section.colour);
    drawText (g, section.title, juce::Rectangle (22, y, 158, 16), ThemeColours::textPrimary.withAlpha (0.85f),
              boldFont (11.0f), juce::Justification::centredLeft);
    paintChevron (g, { 170, y + 8 }, ! section.body.isVisible());
}

} // namespace Thudmesh
