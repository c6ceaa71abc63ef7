/*
 * Paints the parts of a card that are common to different nodes, from the shadow up to the veil.
 * Everything goes straight into the given Graphics and no state is kept between calls, so the
 * order of calls decides what lies on top. drawCardFrame fills the whole body and therefore comes
 * before the header buttons, while the swap marker and the veil go over a finished card.
 */
#include "ui/canvas/cards/CardFrame.h"

#include "ui/canvas/CardGeometry.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
using CardGeometry::HeaderButton;
using CardGeometry::headerHeight;

constexpr float cardCorner = 11.0f;
constexpr float iconThickness = 1.4f;

void drawBody (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour accent, juce::Colour tint)
{
    const auto body = bounds.toFloat();
    const auto drawOutline = [&] { outlineRounded (g, body, cardCorner, accent.withAlpha (0.9f), 1.3f); };

    // The blur of 16 and the drop of 4 reach 20 pixels below the card, which is exactly
    // cardShadowReach. A larger shadow needs a larger reach, or the edge of the card's component
    // cuts it off.
    juce::DropShadow (black (0.55f), 16, { 0, 4 }).drawForRectangle (g, bounds);

    // Each ring's corner radius grows with its distance, to 17, 15 and 13, which keeps the rings
    // parallel to the body. At 2.2 wide and 2 apart they overlap slightly and leave no gaps.
    for (const float glow : { 6.0f, 4.0f, 2.0f })
        outlineRounded (g, body.expanded (glow), cardCorner + glow, accent.withAlpha (0.045f), 2.2f);

    // Once under the fill and once over it, which leaves the outer half of the line the brighter.
    drawOutline();
    g.setGradientFill (juce::ColourGradient::vertical (tint.brighter (0.1f), tint.darker (0.18f), body));
    g.fillRoundedRectangle (body, cardCorner);
    outlineRounded (g, body.reduced (0.75f), cardCorner, white (0.07f));
    drawOutline();
}

void drawStatusDot (juce::Graphics& g, juce::Point<float> centre, juce::Colour accent, bool bypassed)
{
    constexpr float diameter = 11.0f;

    if (bypassed)
    {
        fillDisc (g, centre, diameter, white (0.08f));
        g.setColour (white (0.16f));
        g.drawEllipse (juce::Rectangle (diameter, diameter).withCentre (centre), 1.0f);
        return;
    }

    // From the largest disc to the smallest, as each is painted over the one before. The faint
    // ones add up: within the second, the opacity is 1 - 0.9 * 0.9 = 0.19.
    fillDisc (g, centre, 19.8f, accent.withAlpha (0.1f));
    fillDisc (g, centre, 15.4f, accent.withAlpha (0.1f));
    fillDisc (g, centre, diameter, accent.withAlpha (0.5f));
    fillDisc (g, centre, 7.5f, accent);
}

// Each icon is drawn around the centre of its button.

void drawSwapIcon (juce::Graphics& g, juce::Point<float> centre)
{
    // The second pass mirrors the first through the centre: the upper arrow points right with its
    // tip at (6, -2.4), the lower one left with its tip at (-6, 2.4).
    for (const float direction : { 1.0f, -1.0f })
    {
        const auto tip = centre.translated (6.0f * direction, -2.4f * direction);
        g.drawLine ({ tip.translated (-12.0f * direction, 0.0f), tip }, iconThickness);

        for (const float barb : { -2.184f, 2.184f })
            g.drawLine ({ tip.translated (-3.12f * direction, barb), tip }, iconThickness);
    }
}

void drawPowerIcon (juce::Graphics& g, juce::Point<float> centre)
{
    g.drawEllipse (juce::Rectangle (13.0f, 13.0f).withCentre (centre), iconThickness);
    g.drawLine ({ centre.translated (0.0f, -7.0f), centre }, 1.6f);
}

void drawLockIcon (juce::Graphics& g, juce::Point<float> centre)
{
    constexpr float quarterTurn = juce::MathConstants<float>::halfPi;

    g.fillRoundedRectangle (centre.x - 6.5f, centre.y - 0.8f, 13.0f, 8.8f, 1.5f);

    juce::Path shackle;
    // The upper half of an ellipse 17.6 high, so its ends lie 0.8 below the centre. The lock's
    // body starts 0.8 above it, and no gap shows. The last argument starts a new sub-path; without
    // it a line would run to the arc from the origin.
    shackle.addArc (centre.x - 4.8f, centre.y - 8.0f, 9.6f, 17.6f, -quarterTurn, quarterTurn, true);
    g.strokePath (shackle, juce::PathStrokeType (iconThickness));
}

juce::Point<float> centreOf (HeaderButton button, juce::Rectangle<int> card)
{
    return CardGeometry::headerButton (card, button).toFloat().getCentre();
}
} // namespace

void drawCardFrame (juce::Graphics& g, juce::Rectangle<int> bounds, ColourCategory category, const juce::String& title,
                    int reservedWidth, bool bypassed)
{
    const auto accent = categoryAccentColour (category);
    const auto header = bounds.withHeight (headerHeight);

    drawBody (g, bounds, accent, categoryTintColour (category));
    // The halo is 19.8 wide, so it ends about 25 pixels from the left edge, clear of the title
    // that starts at 30.
    drawStatusDot (g, header.getPosition().toFloat().translated (15.5f, 14.0f), accent, bypassed);

    drawFittedText (g, title, header.withTrimmedLeft (30).withTrimmedRight (reservedWidth + 4),
                    ThemeColours::textPrimary, boldFont (14.0f), juce::Justification::centredLeft);

    const auto separator = header.reduced (6, 0).toFloat();
    g.setColour (accent.withAlpha (0.25f));
    g.drawLine ({ separator.getBottomLeft(), separator.getBottomRight() });
}

void drawCardHeaderButtons (juce::Graphics& g, juce::Rectangle<int> bounds, const CardState& state, bool bypassed)
{
    const auto drawIcon = [&] (auto draw, HeaderButton button, bool isActive)
    {
        g.setColour (isActive ? ThemeColours::blue : white (0.4f));
        draw (g, centreOf (button, bounds));
    };

    drawIcon (drawSwapIcon, HeaderButton::swap, state.swapRole == CardState::SwapRole::source);
    // The power icon is lit while the module is bypassed, not while it runs.
    drawIcon (drawPowerIcon, HeaderButton::bypass, bypassed);
    drawIcon (drawLockIcon, HeaderButton::lock, state.locked);
    drawCollapseChevron (g, bounds, state.collapsed);
}

void drawCollapseChevron (juce::Graphics& g, juce::Rectangle<int> bounds, bool collapsed)
{
    const auto box = juce::Rectangle (10.0f, 10.0f).withCentre (centreOf (HeaderButton::collapse, bounds));

    juce::Path chevron;
    // Collapsed, the tip lies halfway down the right side and the chevron points right; expanded,
    // it lies in the middle of the bottom and points down.
    chevron.startNewSubPath (box.getTopLeft());
    chevron.lineTo (collapsed ? box.getRelativePoint (1.0f, 0.5f) : box.getRelativePoint (0.5f, 1.0f));
    chevron.lineTo (collapsed ? box.getBottomLeft() : box.getTopRight());

    g.setColour (white (0.55f));
    g.strokePath (chevron, { 1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void drawSwapMarker (juce::Graphics& g, juce::Rectangle<int> bounds, CardState::SwapRole role)
{
    // A bystander is left unmarked, just like a card when no swap is under way.
    if (role != CardState::SwapRole::source && role != CardState::SwapRole::target)
        return;

    const bool isSource = role == CardState::SwapRole::source;
    const auto colour = isSource ? ThemeColours::blue : ThemeColours::accentGreen;

    fillRounded (g, bounds.toFloat(), cardCorner, colour.withAlpha (isSource ? 0.16f : 0.26f));
    outlineRounded (g, bounds.toFloat().reduced (1.0f), cardCorner, colour.withAlpha (isSource ? 0.7f : 0.95f),
                    isSource ? 1.6f : 2.0f);

    // On a collapsed card the word shares its line with the header's icons.
    const bool isLow = bounds.getHeight() <= CardGeometry::collapsedHeight;
    drawText (g, isSource ? "SWAP FROM" : "SWAP", isLow ? bounds.withTrimmedRight (96) : bounds, white(),
              boldFont (isLow ? 11.0f : 17.0f));
}

void drawCardVeil (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour colour, const juce::String& text)
{
    const auto body = bounds.withTrimmedTop (headerHeight);

    fillRounded (g, body.toFloat(), 8.0f, colour);
    // The text grows with the card: a width of 200 gives a font height of 22.
    drawText (g, text, body, white (0.8f), boldFont (0.11f * (float) bounds.getWidth()));
}

} // namespace Thudmesh
