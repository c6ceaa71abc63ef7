/*
 * Turns envelope times and a sustain level into six points, strokes a path through them with a dot
 * on each, and writes the values as text above and below. The plot and the label rows are both
 * derived from the one box given to draw(), which keeps them apart. One test for a delay governs
 * the corner spacing, the path, the dashed marker and the extra label, so these always agree.
 */
#include "ui/overlays/EnvelopeGraph.h"

#include "ui/common/Theme.h"

#include <numeric>

namespace Thudmesh
{

namespace
{
constexpr int plotInset = 10;
constexpr int labelInset = 3, labelHeight = 15;
constexpr float dotDiameter = 5.0f;

bool hasDelay (const EnvelopeGraph& envelope)
{
    return envelope.delayMs > 0.01f;
}

void drawShape (juce::Graphics& g, const EnvelopeGraph& envelope, juce::Rectangle<float> plot)
{
    const auto corners = envelope.getCorners (plot);

    juce::Path outline;
    outline.startNewSubPath (corners.front());

    // Without a delay corners 0 and 1 coincide, so the path skips the second rather than add a
    // segment of no length.
    for (size_t i = hasDelay (envelope) ? 1 : 2; i < corners.size(); ++i)
        outline.lineTo (corners[i]);

    g.setColour (ThemeColours::accentCyan);
    g.strokePath (outline, { 1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });

    if (hasDelay (envelope))
    {
        constexpr std::array dashes { 3.0f, 3.0f };
        g.setColour (ThemeColours::accentCyan.withAlpha (0.35f));
        g.drawDashedLine ({ corners[1], corners[1].withY (plot.getY()) }, dashes.data(), (int) dashes.size());
    }

    for (const auto corner : corners)
        fillDisc (g, corner, dotDiameter, ThemeColours::accentCyan);
}

void drawLabels (juce::Graphics& g, const EnvelopeGraph& envelope, juce::Rectangle<int> box)
{
    using Align = juce::Justification;

    const auto [top, bottom] = EnvelopeGraph::getLabelRows (box);
    const auto font = plainFont (10.5f);
    const auto dim = ThemeColours::textDim;
    // The cast drops the fraction instead of rounding, so 9.8 reads as 9.
    const auto whole = [] (float value) { return juce::String ((int) value); };

    drawText (g, "Decay " + whole (envelope.decayMs) + "ms", top, dim, font, Align::centredLeft);
    drawText (g, "Sustain " + whole (envelope.sustainPercent) + "%", top, dim, font, Align::centredRight);
    drawText (g, "Attack " + whole (envelope.attackMs) + "ms", bottom, dim, font, Align::centredLeft);
    drawText (g, "Release " + whole (envelope.releaseMs) + "ms", bottom, dim, font, Align::centredRight);

    if (hasDelay (envelope))
    {
        const auto delay = envelope.delayDivision.isEmpty() ? whole (envelope.delayMs) + "ms" : envelope.delayDivision;
        drawText (g, "Delay " + delay, top, ThemeColours::accentCyan.withAlpha (0.85f), font);
    }
}
} // namespace

std::array<juce::Point<float>, 6> EnvelopeGraph::getCorners (juce::Rectangle<float> plot) const
{
    constexpr float hold = 0.16f;

    const float delay = hasDelay (*this) ? std::clamp (delayMs / 1000.0f, 0.05f, 0.3f) : 0.0f;
    const float attack = std::clamp (attackMs / 500.0f, 0.06f, 0.34f);
    const float decay = std::clamp (decayMs / 1200.0f, 0.08f, 0.3f);
    // Release takes what is left of a width of 1, but at least 0.1. Its own time shows only in the
    // label.
    const float release = std::max (1.0f - delay - attack - decay - hold, 0.1f);
    const float sustain = std::clamp (sustainPercent / 100.0f, 0.0f, 1.0f);

    std::array times { 0.0f, delay, attack, decay, hold, release };
    // Lengths become end positions: with no delay, 100 ms attack and 600 ms decay, 0, 0, 0.2, 0.3,
    // 0.16, 0.34 turns into 0, 0, 0.2, 0.5, 0.66, 1.
    std::partial_sum (times.begin(), times.end(), times.begin());

    const std::array levels { 0.0f, 0.0f, 1.0f, sustain, sustain, 0.0f };
    std::array<juce::Point<float>, 6> corners;

    // With every segment at its limit the sum reaches 1.2, so dividing by the last position keeps
    // the final corner on the right edge. Levels are flipped because y grows downwards.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = plot.getRelativePoint (times[i] / times.back(), 1.0f - levels[i]);

    return corners;
}

juce::Rectangle<int> EnvelopeGraph::getPlot (juce::Rectangle<int> box)
{
    // The dots stand out of the plot by their radius, and must not touch the labels.
    const int labelRow = labelInset + labelHeight + (int) std::ceil (dotDiameter / 2) + 1;
    // With these constants that is 3 + 15 + 3 + 1 = 22 pixels off the top and bottom, and 10 off
    // each side.
    return box.reduced (plotInset, std::max (plotInset, labelRow));
}

std::array<juce::Rectangle<int>, 2> EnvelopeGraph::getLabelRows (juce::Rectangle<int> box)
{
    auto area = box.reduced (plotInset, labelInset);
    return { area.removeFromTop (labelHeight), area.removeFromBottom (labelHeight) };
}

void EnvelopeGraph::draw (juce::Graphics& g, juce::Rectangle<int> box) const
{
    fillRounded (g, box.toFloat(), 5.0f, black (0.35f));

    // A box at most 44 pixels high or 20 wide leaves no plot, and then shows its background alone.
    if (const auto plot = getPlot (box); ! plot.isEmpty())
    {
        drawShape (g, *this, plot.toFloat());
        drawLabels (g, *this, box);
    }
}

} // namespace Thudmesh
