#pragma once

#include "ui/shell/panels/modulation/DestinationKeeper.h"
#include "ui/shell/panels/modulation/MatrixRow.h"
#include "ui/shell/panels/modulation/PanelSection.h"

namespace Thudmesh
{

/** The scrolling list of routes, under a header with the note-trigger switch and the MIDI light. */
class MatrixSection : public PanelSection
{
public:
    explicit MatrixSection (Uses<const ShownParameters, Analysis, PatchLayout, UndoHistory, WholePatch>);

    void refresh() override;

    /** 1 at a note-on, fading to 0. */
    float getMidiActivity() const noexcept { return midiActivity; }

    void mouseDown (const juce::MouseEvent& e) override { midiModeSwitch.togglePillAt (e.getPosition()); }

private:
    /** All that a module's display name is made from, so that the name is built only when it changes. */
    struct NameSource
    {
        bool operator== (const NameSource&) const = default;

        ModuleType type;
        juce::String userName;
    };

    void refreshMidiActivity();
    void refreshModuleNames();
    void relayoutMatrixRows();

    juce::Rectangle<int> midiArea() const;
    void paintContent (juce::Graphics&) override;
    void paintMidiLight (juce::Graphics&) const;

    const LiveParameters& params;
    Analysis& analysis;
    const PatchLayout& layout;
    BoundKnob midiModeSwitch;
    int lastNoteOnCount = 0;
    float midiActivity = 0;

    Uses<const ShownParameters, UndoHistory> rowSources;
    juce::OwnedArray<MatrixRow> rows;
    juce::Component matrixContent;
    juce::Viewport matrixViewport;
    int visibleRows = 0;

    std::array<std::optional<NameSource>, numSlots> moduleNameSignature;
    std::array<juce::String, numSlots> moduleNames;
    DestinationKeeper destinationKeeper;
};

} // namespace Thudmesh
