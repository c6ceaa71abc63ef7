#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{
/** The grid and the watermark behind the cards. */
class CanvasBackground
{
public:
    CanvasBackground();

    /** Draws only what the clip touches. */
    void paint (juce::Graphics&, juce::Rectangle<int> canvas) const;

private:
    void paintWatermark (juce::Graphics&, juce::Rectangle<int> area) const;

    juce::Path word; // the outline of one watermark, in its box
};
} // namespace Thudmesh
