#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** A titled box around a group of knobs. */
void drawOverlaySection (juce::Graphics&, juce::Rectangle<int> bounds, const juce::String& title, juce::Colour accent);

/** The dark ground of a graph. */
void drawGraphBox (juce::Graphics&, juce::Rectangle<int> bounds);

/** The same, with a zero line across its middle. */
void drawGraphBoxWithZeroLine (juce::Graphics&, juce::Rectangle<int> bounds);

} // namespace Thudmesh
