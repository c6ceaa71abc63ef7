/*
 * Draws either an envelope's shape or the recent output of an LFO. The optional envelope is the
 * switch between them: showEnvelope() fills it, showLfo() clears it and paint() looks at nothing
 * else to choose. EnvelopeShape does the arithmetic in shares of the total time and levels of 0 to
 * 1, and the paint methods map these onto pixels. The grid and the corners use the same total,
 * which keeps the captions true to the curve.
 */
#include "ui/shell/panels/modulation/ModulatorPreview.h"

#include "ui/common/SignalTrace.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr auto plateauShare = 0.18f; // of the four times together
constexpr auto maxGridSteps = 6.0f;

juce::String timeText (int ms)
{
    if (ms < 1000)
        return juce::String (ms) + "ms";

    return juce::String (ms / 1000.0, ms < 10000 ? 1 : 0) + "s";
}

void strokeGlowing (juce::Graphics& g, const juce::Path& path)
{
    strokeTrace (g, path, ThemeColours::accentAmber.withAlpha (0.35f), 3.5f);
    strokeTrace (g, path, ThemeColours::accentAmber, 1.5f);
}
} // namespace

float EnvelopeShape::totalMs() const noexcept
{
    // The sustain has no length, so it gets 18% on top: attack 10, decay 90 and release 300 make
    // 400, and the total is 472. The minimum of 1 keeps the divisions by this value defined when
    // all times are 0.
    return std::max (attack + hold + decay + release, 1.0f) * (1.0f + plateauShare);
}

int EnvelopeShape::gridStepMs() const noexcept
{
    // The smallest step that fits at most 6 times is taken. For a total of 472, 50 goes in 9.44
    // times and 100 goes in 4.72 times, so it is 100. Totals above 60000 fall through to the last
    // value.
    for (const auto step : { 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000 })
        if (totalMs() / (float) step <= maxGridSteps)
            return step;

    return 20000;
}

std::array<juce::Point<float>, 6> EnvelopeShape::corners() const noexcept
{
    const auto sustain = std::clamp (sustainPercent / 100.0f, 0.0f, 1.0f);
    // Takes the plateau back out of the total: 472 * 0.18 / 1.18 = 72.
    const auto plateau = totalMs() * plateauShare / (1.0f + plateauShare);

    auto elapsed = 0.0f;
    const auto after = [&] (float ms, float level) { return juce::Point ((elapsed += ms) / totalMs(), level); };

    // Each call adds to the elapsed time, so the order counts. A braced list is evaluated from
    // left to right, which the arguments of a plain function call are not.
    return { after (0, 0),           after (attack, 1),        after (hold, 1),
             after (decay, sustain), after (plateau, sustain), after (release, 0) };
}

void ModulatorPreview::showEnvelope (const EnvelopeShape& shape)
{
    updateShown (*this, envelope, shape);
}

void ModulatorPreview::showLfo (const AnalysisRing& history)
{
    updateShown (*this, envelope, std::nullopt);

    if (lfoOutput.update (history))
        repaint();
}

void ModulatorPreview::paint (juce::Graphics& g)
{
    paintPane (g, getLocalBounds());

    if (envelope)
        paintEnvelope (g);
    else
        paintLfo (g);
}

void ModulatorPreview::paintTimeGrid (juce::Graphics& g, juce::Rectangle<float> graph) const
{
    const auto step = envelope->gridStepMs();
    const auto total = envelope->totalMs();

    // Starts at one step and stops short of the total, so neither edge gets a line.
    for (auto ms = step; (float) ms < total; ms += step)
    {
        const auto x = graph.getX() + graph.getWidth() * (float) ms / total;
        const juce::Rectangle caption (x - 20.0f, graph.getBottom() + 1.0f, 40.0f, 11.0f);

        g.setColour (white (0.08f));
        g.drawLine (x, graph.getY(), x, graph.getBottom());
        // Captions near the sides are pushed inwards, up to 4 pixels past the component's edge.
        drawText (g, timeText (ms), caption.constrainedWithin (getLocalBounds().expanded (4, 0).toFloat()),
                  ThemeColours::textDim, plainFont (8.5f));
    }
}

void ModulatorPreview::paintEnvelope (juce::Graphics& g) const
{
    using ThemeColours::accentAmber;

    // The 12 trimmed off the bottom hold the captions, which start 1 below the graph and are 11
    // high.
    const auto graph = getLocalBounds().reduced (10, 8).withTrimmedBottom (12).toFloat();
    auto corners = envelope->corners();

    juce::Path shape;
    shape.startNewSubPath (graph.getBottomLeft());

    for (auto& corner : corners)
    {
        // Levels grow upwards and pixels downwards, hence the flip. The corner is overwritten with
        // its pixel position, which the discs below reuse.
        corner = graph.getRelativePoint (corner.x, 1.0f - corner.y);
        shape.lineTo (corner);
    }

    paintTimeGrid (g, graph);

    g.setColour (accentAmber.withAlpha (0.1f));
    g.fillPath (shape);
    strokeGlowing (g, shape);

    for (const auto corner : corners)
    {
        fillDisc (g, corner, 9.0f, accentAmber.withAlpha (0.3f));
        fillDisc (g, corner, 5.0f, accentAmber);
    }
}

void ModulatorPreview::paintLfo (juce::Graphics& g) const
{
    const auto graph = getLocalBounds().reduced (10, 8).toFloat();

    g.setColour (white (0.08f));
    g.drawLine (graph.getX(), graph.getCentreY(), graph.getRight(), graph.getCentreY());
    strokeGlowing (g, makeTracePath (lfoOutput.values(), waveformAreaOf (graph)));
}

} // namespace Thudmesh
