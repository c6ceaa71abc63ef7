#pragma once

#include "ui/canvas/ModuleTraits.h"

#include <juce_graphics/juce_graphics.h>

/** The sizes of the canvas and its nodes, and the zones that a card both draws and answers in.

    A zone is in the coordinates of the card rectangle given: the canvas's or the card's own.
*/
namespace Thudmesh::CardGeometry
{
using Bounds = juce::Rectangle<int>;

inline constexpr int canvasWidth = 2400, canvasHeight = 2600;

inline constexpr int cardWidth = 240, collapsedHeight = 34, headerHeight = 28;
inline constexpr int tallHeight = static_cast<int> (CardHeight::tall);
inline constexpr int cardGap = 16, columnPitch = cardWidth + cardGap, rowPitch = tallHeight + cardGap;

inline constexpr int inputWidth = 120, inputHeight = 52;
inline constexpr int outputWidth = 176, outputHeight = 233;

/** From left to right. The output node has only the last. */
enum class HeaderButton
{
    swap,
    bypass,
    lock,
    collapse
};

inline Bounds headerButton (Bounds card, HeaderButton button) noexcept
{
    return { card.getRight() - 90 + 22 * static_cast<int> (button), card.getY() + 6, 16, 16 };
}

inline Bounds dragStrip (Bounds node) noexcept
{
    return node.withHeight (16);
}

/** Where a tall card draws its curve, meters or waveform. */
inline Bounds faceArea (Bounds card) noexcept
{
    return { card.getX() + 4, card.getY() + 30, card.getWidth() - 8, 80 };
}

inline Bounds groupOpenArea (Bounds card) noexcept
{
    return { card.getX() + 8, card.getY() + 36, std::max (0, card.getWidth() - 16),
             std::max (0, card.getHeight() - 44) };
}

inline constexpr int stripPitch = 20;

inline Bounds lowerStrip (Bounds card) noexcept
{
    return { card.getX() + 6, card.getBottom() - 18, 228, 14 };
}

inline Bounds upperStrip (Bounds card) noexcept
{
    return lowerStrip (card).translated (0, -stripPitch);
}

inline Bounds editStrip (Bounds card, const ModuleTraits& traits) noexcept
{
    return traits.hasToggleStrip() ? upperStrip (card) : lowerStrip (card);
}

inline Bounds stackMinus (Bounds card) noexcept
{
    return lowerStrip (card).removeFromLeft (76);
}

inline Bounds stackPlus (Bounds card) noexcept
{
    return lowerStrip (card).removeFromRight (76);
}

/** Pins share an edge evenly; the rank counts from 1. */
inline int pinY (Bounds node, int rank, int count) noexcept
{
    return node.getY() + (int) ((float) rank / (float) (count + 1) * (float) node.getHeight());
}

/** Where a slot without a stored position stands. */
inline juce::Point<int> gridPosition (int slot) noexcept
{
    return { slot % 4 * columnPitch + 20, slot / 4 * rowPitch + 90 };
}

/** The nearest top-left corner that keeps a node of this size on the canvas. */
inline juce::Point<int> limitPosition (juce::Point<int> corner, int width = cardWidth, int height = tallHeight) noexcept
{
    return { juce::jlimit (24, canvasWidth - 4 - width, corner.x),
             juce::jlimit (4, canvasHeight - 4 - height, corner.y) };
}

/** The corner of a card dropped at a point: it hangs from the middle of its header's lower edge. */
inline juce::Point<int> dropPosition (juce::Point<int> point) noexcept
{
    return limitPosition (point.translated (-cardWidth / 2, -headerHeight));
}
} // namespace Thudmesh::CardGeometry
