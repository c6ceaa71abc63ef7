/*
 * Draws one EQ band's row: a card with a coloured bar, a header line, icons and, while the row is
 * open, the captions and value badges around its controls. paint gives up at once on an unbound
 * row, then hands on to painters that share the same binding, shape and selected flag. The
 * readouts take their height from the bounds of the child knobs and boxes, so those must be laid
 * out before the cells can line up with them.
 */
#include "engine/dsp/Math.h"
#include "model/LiveParameters.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/Theme.h"
#include "ui/common/ValueText.h"
#include "ui/overlays/eq/EqBandRow.h"

namespace Thudmesh
{

namespace
{
constexpr float cardCorner = 7.0f;
constexpr int captionHeight = 12, badgeHeight = 13, cellHeight = 69;

void drawCaption (juce::Graphics& g, juce::Rectangle<int> cell, const juce::String& caption)
{
    drawFittedText (g, caption, cell.withHeight (captionHeight), ThemeColours::textDim, boldFont (9.0f));
}

/** A resonator keeps its ranges in the gain parameters, whose -30 to 30 dB read as 0 to 100 %. */
juce::String rangeText (float decibels)
{
    // The cast cuts the fraction off and the limit holds the ends: -30 dB gives 0 %, -15 dB gives
    // 15 / 60 = 25 %, and 29.9 dB still reads 99 %.
    return juce::String ((int) (limit ((decibels + 30.0f) / 60.0f, 0.0f, 1.0f) * 100.0f)) + " %";
}
} // namespace

void EqBandRow::paint (juce::Graphics& g)
{
    // This guards the painters below as well: they dereference binding without a test of their
    // own.
    if (! binding)
        return;

    const auto card = getLocalBounds().reduced (3, 2);
    const auto colour = shape.colour();

    fillRounded (g, card.toFloat(), cardCorner, white (shape.bypassed ? 0.018f : 0.038f));
    outlineRounded (g, frameOf (card), cardCorner, selected ? colour.withAlpha (0.85f) : white (0.07f),
                    selected ? 1.4f : 1.0f);
    // The bar runs from y 8 to 6 px above the card's lower edge. The card starts at y 2, so the
    // gap is 6 px at both ends.
    fillRounded (g, { 4.5f, 8.0f, 3.0f, (float) card.getHeight() - 12.0f }, 1.5f,
                 colour.withAlpha (shape.bypassed ? 0.28f : 0.9f));

    paintHeader (g);

    if (! binding->easy)
        paintIcons (g);

    if (! binding->collapsed)
        paintReadouts (g);
}

void EqBandRow::paintHeader (juce::Graphics& g) const
{
    const juce::Rectangle dot (10.5f, 6.5f, 6.0f, 6.0f);
    g.setColour (shape.colour().withAlpha (shape.bypassed ? 0.35f : 1.0f));

    // A pass filter is a ring and other types are a filled dot, the same signs that paintBandDot
    // uses on the plot.
    if (shape.isPassFilter())
        g.drawEllipse (dot, 1.4f);
    else
        g.fillEllipse (dot);

    // withRight keeps the left edge at 19 and stretches the empty width. The text ends at the
    // collapse icon, or 8 px before the row's edge in an easy row, which has no icons.
    auto line = juce::Rectangle (19, 4, 0, 11)
                    .withRight (binding->easy ? getWidth() - 8 : getIconBounds (Icon::collapse).getX());

    // removeFromLeft takes the first 44 px for the band number, and the type name gets what is
    // left of the line. band counts from 0, the text from 1.
    drawText (g, "Band " + juce::String (band + 1), line.removeFromLeft (44),
              selected ? ThemeColours::textPrimary : ThemeColours::textDim, boldFont (9.5f),
              juce::Justification::centredLeft);
    drawText (g, nameOf (shape.type), line, shape.colour().withAlpha (shape.bypassed ? 0.3f : 0.6f), plainFont (8.5f),
              juce::Justification::centredLeft);
}

void EqBandRow::paintIcons (juce::Graphics& g) const
{
    const auto centreOf = [this] (Icon icon)
    { return getIconBounds (icon).toFloat().getCentre().translated (0.0f, -0.5f); };

    const auto cross = juce::Rectangle (7.0f, 7.0f).withCentre (centreOf (Icon::remove).translated (-1.5f, 0.0f));
    g.setColour (ThemeColours::textDim.withAlpha (0.7f));
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, 1.3f);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, 1.3f);

    // Points down while the row is open, and right while it is collapsed.
    juce::Path chevron;
    // Drawn around the origin so that the rotation turns it on its own centre; the move to the
    // icon must come after. A quarter turn back takes the tip from (0, 2) to (2, 0).
    chevron.startNewSubPath (-4.0f, -2.0f);
    chevron.lineTo (0.0f, 2.0f);
    chevron.lineTo (4.0f, -2.0f);
    g.setColour (white (0.5f));
    g.strokePath (
        chevron, juce::PathStrokeType (1.5f),
        juce::AffineTransform::rotation (binding->collapsed ? -halfPi : 0.0f).translated (centreOf (Icon::collapse)));

    const auto power = centreOf (Icon::bypass);
    g.setColour (shape.bypassed ? ThemeColours::blue : white (0.4f));
    g.drawEllipse (juce::Rectangle (10.0f, 10.0f).withCentre (power), 1.3f);
    // The stem starts 6.5 px above the centre, so it sticks out 1.5 px over the ring of radius 5.
    g.drawLine ({ power.translated (0.0f, -6.5f), power }, 1.3f);
}

void EqBandRow::paintReadouts (juce::Graphics& g) const
{
    const auto valueOf = [this] (Param first) { return params.get (ref (first)); };
    const auto decibels = [&] (Param first) { return formatFixed (valueOf (first), 2) + " dB"; };

    const auto drawCell = [&] (juce::Rectangle<int> cell, const juce::String& caption, const juce::String& value)
    {
        // cell is a copy, so cutting the badge off it leaves the caller's rectangle alone. Of the
        // 69 px, 12 go to the caption and 13 to the badge, which leaves 44 for the knob between
        // them.
        drawCaption (g, cell, caption);
        drawValueBadge (g, cell.removeFromBottom (badgeHeight), value, shape.colour());
    };

    const auto inner = getLocalBounds().reduced (8, 0).withHeight (cellHeight);
    // Whole pixels are lost in the division, and the last cell of a row takes them up: an inner
    // width of 194 gives 64, 64 and 66.
    const int third = inner.getWidth() / 3, half = inner.getWidth() / 2;

    auto knobs = inner.withY (freqKnob.getY() - captionHeight);
    drawCell (knobs.removeFromLeft (third), "Freq", formatFrequency (shape.hz));

    // The cell is cut off before the test, so the last readout keeps its place in the right third
    // even when the band has no gain knob.
    if (const auto cell = knobs.removeFromLeft (third); hasGainKnob())
        drawCell (cell, "Gain", decibels (Param::eqGain1));

    drawCell (knobs, getQCaption(), formatFixed (valueOf (Param::eqQ1), 2));

    auto boxes = inner.withY (typeBox.getY() - captionHeight);
    drawCaption (g, boxes.removeFromLeft (half), "Type");
    drawCaption (g, boxes, "Slope");

    // Both lower cells hang from lowGainKnob's position. Other types than the two below draw
    // nothing here.
    auto secondKnobs = inner.withY (lowGainKnob.getY() - captionHeight);

    if (binding->type == EqBandType::mShape)
    {
        drawCell (secondKnobs.removeFromLeft (half), "Out", decibels (Param::eqLowGain1));
        drawCell (secondKnobs, "In", decibels (Param::eqHighGain1));
    }
    else if (binding->type == EqBandType::mResonator)
    {
        drawCell (secondKnobs.removeFromLeft (half), "Range Low", rangeText (valueOf (Param::eqLowGain1)));
        drawCell (secondKnobs, "Range High", rangeText (valueOf (Param::eqHighGain1)));
    }
}

} // namespace Thudmesh
