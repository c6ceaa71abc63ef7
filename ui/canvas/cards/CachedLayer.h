#pragma once

#include "ui/canvas/cards/WatchedInputs.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** A part of a card's picture, kept as an image at the screen's resolution until something that it shows changes. */
class CachedLayer
{
public:
    using Painter = std::function<void (juce::Graphics&, WatchedInputs&)>;

    explicit CachedLayer (Painter painterToUse) : painter (std::move (painterToUse)) {}

    /** Moves the layer, and drops its picture even if it stays where it was. */
    void reset (juce::Rectangle<int> newArea);

    /** Drops the picture if one of its inputs has changed, and says whether it did. */
    bool dropIfOutdated();

    /** Gives back the image's memory. */
    void release();

    /** Runs the painter only if there is no picture. Out of view, nothing is done at all. */
    void draw (juce::Graphics&);

    juce::Rectangle<int> getArea() const noexcept { return area; }

private:
    void render (float scale);

    Painter painter;
    WatchedInputs inputs;
    juce::Rectangle<int> area;
    juce::Image image;
    std::optional<float> pictureScale; ///< Pixels per unit of the picture in the image, if it holds one.
};

} // namespace Thudmesh
