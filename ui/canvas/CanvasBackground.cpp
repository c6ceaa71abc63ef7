/*
 * Fills the canvas with its colour, then lays a grid and a slanted, repeated watermark over it.
 * Both are placed by canvas coordinates and not by the clip, so a partial repaint meets what is
 * already there without a seam; the clip only decides which lines and words are drawn.
 */
#include "ui/canvas/CanvasBackground.h"

#include "ui/canvas/CardGeometry.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{
namespace
{
constexpr int gridPitch = 18;

constexpr float watermarkAngle = -0.35f; // radians
constexpr int watermarkPitchX = 640, watermarkPitchY = 460, watermarkOverhang = 300;

void paintGrid (juce::Graphics& g)
{
    // A line is centred on its coordinate, so the one just outside the clip still reaches in.
    const auto area = g.getClipBounds().expanded (1);
    const auto box = area.toFloat();

    g.setColour (white (0.045f));

    // Integer division finds a multiple of the pitch: a left edge of 50 starts at 50 / 18 * 18 =
    // 36. The line outside the clip does no harm.
    for (int x = area.getX() / gridPitch * gridPitch; x < area.getRight(); x += gridPitch)
        g.fillRect (box.withX ((float) x - 0.5f).withWidth (1.0f));

    for (int y = area.getY() / gridPitch * gridPitch; y < area.getBottom(); y += gridPitch)
        g.fillRect (box.withY ((float) y - 0.5f).withHeight (1.0f));
}

/** The outline of one watermark, in its box. Every canvas draws the same, and shaping it takes a while. */
const juce::Path& watermarkWord()
{
    static const auto word = []
    {
        juce::GlyphArrangement glyphs;
        glyphs.addFittedText (boldFont (130.0f), "BETA", 0, 0, 560, 160, juce::Justification::centred, 1);

        juce::Path outline;
        glyphs.createPath (outline);
        return outline;
    }();

    return word;
}
} // namespace

void CanvasBackground::paint (juce::Graphics& g, juce::Rectangle<int> canvas) const
{
    g.fillAll (ThemeColours::background);
    paintGrid (g);
    // The union sets a least area, so a canvas within the standard size does not shift the
    // pattern.
    paintWatermark (g, canvas.getUnion ({ CardGeometry::canvasWidth, CardGeometry::canvasHeight }));
}

void CanvasBackground::paintWatermark (juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto centre = area.toFloat().getCentre();
    const auto clip = g.getClipBounds().toFloat();
    // The rows are turned about the centre, which would leave corners bare without extra words
    // around the area.
    area.expand (watermarkOverhang, watermarkOverhang);

    const auto& word = watermarkWord();
    g.setColour (white (0.05f));

    for (int y = area.getY(); y < area.getBottom(); y += watermarkPitchY)
    {
        for (int x = area.getX(); x < area.getRight(); x += watermarkPitchX)
        {
            // Moved first and turned afterwards, so the whole pattern tilts as one and not each
            // word about itself.
            const auto placing =
                juce::AffineTransform::translation ((float) x, (float) y).rotated (watermarkAngle, centre.x, centre.y);

            if (word.getBoundsTransformed (placing).intersects (clip))
                g.fillPath (word, placing);
        }
    }
}
} // namespace Thudmesh
