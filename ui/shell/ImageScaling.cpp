/*
 * Shrinks an image by averaging, for each target pixel, the block of whole source pixels behind
 * it. Levels are decoded from sRGB to linear light, summed with alpha as their weight, divided by
 * the alpha sum and encoded again; alpha itself is averaged without any decoding.
 */
#include "ui/shell/ImageScaling.h"

namespace Thudmesh
{

namespace
{
float toLinearLight (juce::uint8 level)
{
    const auto c = (float) level / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow ((c + 0.055f) / 1.055f, 2.4f);
}

juce::uint8 toLevel (float fraction)
{
    return (juce::uint8) std::clamp (juce::roundToInt (fraction * 255.0f), 0, 255);
}

juce::uint8 toSrgbLevel (float light)
{
    return toLevel (light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow (light, 1.0f / 2.4f) - 0.055f);
}

/** The source rows or columns behind one of the target's. */
juce::Range<int> sourceSpan (int index, int sourceSize, int targetSize)
{
    // Integer division lets a span start where the one before it ends: from 502 columns to 200,
    // index 0 takes columns 0 and 1, and index 1 takes 2 to 4. The span holds at least one pixel
    // even where the target is larger than the source.
    const auto first = index * sourceSize / targetSize;
    return { first, std::min (std::max (first + 1, (index + 1) * sourceSize / targetSize), sourceSize) };
}

juce::Colour averageOf (const juce::Image::BitmapData& pixels, juce::Range<int> columns, juce::Range<int> rows)
{
    float red = 0, green = 0, blue = 0, alphaSum = 0;

    for (int y = rows.getStart(); y < rows.getEnd(); ++y)
    {
        for (int x = columns.getStart(); x < columns.getEnd(); ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);
            const auto alpha = colour.getFloatAlpha();
            red += alpha * toLinearLight (colour.getRed());
            green += alpha * toLinearLight (colour.getGreen());
            blue += alpha * toLinearLight (colour.getBlue());
            alphaSum += alpha;
        }
    }

    // Without alpha there is no colour to recover, and the divisor below would be 0.
    if (alphaSum <= 1.0e-6f)
        return {};

    // Colour is divided by the alpha sum but alpha by the pixel count: an opaque white pixel
    // beside a clear one gives white at half alpha, not grey.
    return { toSrgbLevel (red / alphaSum), toSrgbLevel (green / alphaSum), toSrgbLevel (blue / alphaSum),
             toLevel (alphaSum / (float) (columns.getLength() * rows.getLength())) };
}
} // namespace

juce::Image downscaleImageLinearLight (const juce::Image& source, int width, int height)
{
    juce::Image result (juce::Image::ARGB, width, height, true);

    {
        const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                to.setPixelColour (
                    x, y, averageOf (from, sourceSpan (x, from.width, width), sourceSpan (y, from.height, height)));
    }

    return result;
}

} // namespace Thudmesh
