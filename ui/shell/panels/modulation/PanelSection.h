#pragma once

#include "plugin/Uses.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

class Analysis;
class LiveParameters;
class PatchLayout;
class ShownParameters;
class UndoHistory;
class WholePatch;

/** One titled frame of the modulation panel. */
class PanelSection : public juce::Component
{
public:
    PanelSection (const juce::String& title, juce::Colour, int width);

    /** Catches up with the plug-in, repainting only what has changed. */
    virtual void refresh() = 0;

    void paint (juce::Graphics&) final;

protected:
    static constexpr int inset = 12;
    static constexpr int contentTop = 32;

    virtual void paintContent (juce::Graphics&) = 0;

    const juce::Colour colour;

private:
    void drawSectionFrame (juce::Graphics&) const;
    void drawSectionTitle (juce::Graphics&) const;
};

} // namespace Thudmesh
