#pragma once

#include "model/Choices.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** The spot from which a modulation source is dragged onto a knob. Its name labels the drag; its owner draws it. */
class SourceChip : public juce::Component
{
public:
    /** Without a default name it goes by that of the source. */
    explicit SourceChip (ModSource, const juce::String& defaultName = {});

    /** Names the chip; an empty name brings the default back. Returns false if that changes nothing. */
    bool setUserName (const juce::String&);
    const juce::String& getUserName() const noexcept { return userName; }

    /** A press that ends without a drag. */
    std::function<void()> chipReleaseAction;

    /** Whether a press also counts with Shift, Ctrl or Alt held. */
    bool allowsModifierKeys = false;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::Image createDragImage() const;

    const ModSource chipSourceId;
    const juce::String defaultName;
    juce::String userName;
    bool chipPressed = false; // and not yet dragged
};

/** The 12 px icon that marks a chip. */
void drawSourceGrip (juce::Graphics&, juce::Point<int> topLeft, juce::Colour);

} // namespace Thudmesh
