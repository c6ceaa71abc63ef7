#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{
/** The grid and the watermark behind the cards. */
class CanvasBackground
{
public:
    /** Draws only what the clip touches. */
    void paint (juce::Graphics&, juce::Rectangle<int> canvas) const;

private:
    void paintWatermark (juce::Graphics&, juce::Rectangle<int> area) const;
};
} // namespace Thudmesh
