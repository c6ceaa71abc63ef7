#pragma once

#include "ui/canvas/ModuleTraits.h"
#include "ui/canvas/cards/CardState.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** How far a card's shadow and glow spread beyond its bounds, in pixels. */
inline constexpr int cardShadowReach = 20;

/** The shadow, body, status dot and title of any node. The title keeps clear of the rightmost reservedWidth pixels. */
void drawCardFrame (juce::Graphics&, juce::Rectangle<int> bounds, ColourCategory, const juce::String& title,
                    int reservedWidth, bool bypassed);

/** Swap, bypass, lock and collapse. */
void drawCardHeaderButtons (juce::Graphics&, juce::Rectangle<int> bounds, const CardState&, bool bypassed);

void drawCollapseChevron (juce::Graphics&, juce::Rectangle<int> bounds, bool collapsed);

/** Marks the card as one end of a swap, if it is one. */
void drawSwapMarker (juce::Graphics&, juce::Rectangle<int> bounds, CardState::SwapRole);

/** Covers all but the header with a colour and a word. */
void drawCardVeil (juce::Graphics&, juce::Rectangle<int> bounds, juce::Colour, const juce::String& text);

} // namespace Thudmesh
