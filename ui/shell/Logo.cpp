#include "ui/shell/Logo.h"

#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
constexpr int artworkWidth = 502, artworkHeight = 68;
constexpr int shownWidth = 200;

// Centre lines on a grid of 34 x 40, in Path::toString's notation. No font is involved, so it looks the same
// everywhere.
constexpr std::array letters {
    "m 0 0 l 34 0 m 17 0 l 17 40",                                         // T
    "m 0 0 l 0 40 m 34 0 l 34 40 m 0 20 l 34 20",                          // H
    "m 0 0 l 0 28 q 0 40 12 40 l 22 40 q 34 40 34 28 l 34 0",              // U
    "m 0 0 l 20 0 q 34 0 34 14 l 34 26 q 34 40 20 40 l 0 40 z",            // D
    "m -1 40 l -1 0 l 17 24 l 35 0 l 35 40",                               // M
    "m 33 0 l 2 0 l 2 40 l 33 40 m 2 20 l 27 20",                          // E
    "m 31 0 l 10 0 c -3 0 -3 20 10 20 l 23 20 c 36 20 36 40 23 40 l 1 40", // S
    "m 0 0 l 0 40 m 34 0 l 34 40 m 0 20 l 34 20",                          // H
};

void strokeRounded (juce::Graphics& g, const juce::Path& path, float thickness, juce::Colour colour)
{
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

/** Six modules wired around a hot centre. */
void drawMark (juce::Graphics& g)
{
    constexpr int numNodes = 6;
    constexpr float radius = 27.0f;
    const juce::Point<float> centre (40.0f, artworkHeight / 2.0f);
    const auto node = [centre] (int i)
    { return centre.getPointOnCircumference (radius, juce::MathConstants<float>::twoPi * (float) i / numNodes); };

    juce::Path cables;

    for (int i = 0; i < numNodes; ++i)
    {
        cables.startNewSubPath (centre);
        cables.lineTo (node (i));
        cables.lineTo (node (i + 1));
    }

    strokeRounded (g, cables, 2.5f, ThemeColours::accentCyan.withAlpha (0.6f));

    for (int i = 0; i < numNodes; ++i)
        fillDisc (g, node (i), 11.0f, ThemeColours::accentCyan);

    fillDisc (g, centre, 21.0f, ThemeColours::accentOrange);
}

void drawName (juce::Graphics& g)
{
    for (size_t i = 0; i < letters.size(); ++i)
    {
        juce::Path letter;
        letter.restoreFromString (letters[i]);
        letter.applyTransform (juce::AffineTransform::translation (92.0f + 52.0f * (float) i, 14.0f));
        strokeRounded (g, letter, 7.5f, i < letters.size() / 2 ? ThemeColours::textPrimary : ThemeColours::accentCyan);
    }
}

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

    if (alphaSum <= 1.0e-6f)
        return {};

    return { toSrgbLevel (red / alphaSum), toSrgbLevel (green / alphaSum), toSrgbLevel (blue / alphaSum),
             toLevel (alphaSum / (float) (columns.getLength() * rows.getLength())) };
}
} // namespace

juce::Image createLogo()
{
    juce::Image artwork (juce::Image::ARGB, artworkWidth, artworkHeight, true, juce::SoftwareImageType());

    {
        juce::Graphics g (artwork);
        drawMark (g);
        drawName (g);
    }

    return downscaleImageLinearLight (artwork, shownWidth, shownWidth * artworkHeight / artworkWidth);
}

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
