#pragma once

#include "ui/common/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** Fills a side panel and rules the edge that faces the rest of the window. */
void paintSidePanel (juce::Graphics&, juce::Rectangle<int> edge);

/** The dark box behind a graph. */
void paintPane (juce::Graphics&, juce::Rectangle<int> area);

/** The part of a graph that a waveform's -1 to 1 fills, which leaves a little room above and below. */
inline juce::Rectangle<float> waveformAreaOf (juce::Rectangle<float> graph) noexcept
{
    return graph.reduced (0.0f, 0.04f * graph.getHeight());
}

/** The arrow of a section that folds: down while it is open. */
void paintChevron (juce::Graphics&, juce::Point<int> centre, bool collapsed);

/** Keeps what a component shows, and repaints it only when that changes. */
template <typename Value>
bool updateShown (juce::Component& component, Value& shown, const std::type_identity_t<Value>& now)
{
    if (shown == now)
        return false;

    shown = now;
    component.repaint();
    return true;
}

} // namespace Thudmesh
