/*
 * Paints into an image and copies that until the picture is dropped or the scale changes. An empty
 * pictureScale marks a dropped picture, while the image keeps its memory for the next one. Call
 * dropIfOutdated before draw, which does not look at the inputs itself.
 */
#include "ui/canvas/cards/CachedLayer.h"

namespace Thudmesh
{

void CachedLayer::reset (juce::Rectangle<int> newArea)
{
    area = newArea;
    pictureScale.reset();
    inputs.clear();
}

bool CachedLayer::dropIfOutdated()
{
    if (! inputs.haveChanged())
        return false;

    reset (area);
    return true;
}

void CachedLayer::release()
{
    reset (area);
    image = {};
}

void CachedLayer::draw (juce::Graphics& g)
{
    if (area.isEmpty() || ! g.clipRegionIntersects (area))
        return;

    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    // An empty pictureScale differs from any number, so this also catches a dropped picture.
    if (pictureScale != scale)
        render (scale);

    // Without resampling, the image lands on whole pixels at any zoom: a plain copy, and as sharp as it was drawn.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (1.0f);
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale).translated (area.getPosition()));
}

void CachedLayer::render (float scale)
{
    // Rounded outwards: a width of 101 at scale 1.25 is 126.25 and takes 127 pixels.
    const auto pixels = (area.withZeroOrigin().toFloat() * scale).getSmallestIntegerContainer();

    if (image.getBounds() == pixels)
        image.clear (pixels);
    else
        image = juce::Image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), true);

    juce::Graphics g (image);
    // Lets the painter work in the card's own coordinates.
    g.addTransform (juce::AffineTransform::translation (-area.getPosition()).scaled (scale));

    inputs.clear();
    painter (g, inputs);
    pictureScale = scale;
}

} // namespace Thudmesh
