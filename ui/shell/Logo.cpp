#include "ui/shell/Logo.h"

#include "ui/common/Theme.h"
#include "ui/shell/ImageScaling.h"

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

juce::Image drawLogo()
{
    juce::Image artwork (juce::Image::ARGB, artworkWidth, artworkHeight, true, juce::SoftwareImageType());

    {
        juce::Graphics g (artwork);
        drawMark (g);
        drawName (g);
    }

    return downscaleImageLinearLight (artwork, shownWidth, shownWidth * artworkHeight / artworkWidth);
}
} // namespace

juce::Image createLogo()
{
    // Every editor shows the same pixels and none draws into them; the cache keeps them a few seconds after the last
    // editor lets go, so that reopening one draws nothing.
    static const auto key = juce::String ("Thudmesh logo").hashCode64();

    if (auto kept = juce::ImageCache::getFromHashCode (key); kept.isValid())
        return kept;

    auto logo = drawLogo();
    juce::ImageCache::addImageToCache (logo, key);
    return logo;
}

} // namespace Thudmesh
