/*
 * Checks two ways of drawing a signal line: as a juce::Path made from samples, and as a
 * ColumnTrace that takes points through add and then paints them by device pixel column. The path
 * tests look at bounds and points, while the column tests draw into an image in memory and read
 * its pixels back. The last test holds the pixel-by-pixel drawing against JUCE's own renderer.
 */
#include "ui/common/SignalTrace.h"

#include <gtest/gtest.h>

namespace Thudmesh
{
// The last 4096 values pushed are those for i from 0 up, so the 0.5 at 1024 belongs a quarter of
// the way across: x is 1024 / 4096 * 200 = 50 and y is (1 - 0.5) * 50 = 25. The -7 is held at -1,
// the bottom edge at 100, and the NAN must not show in the bounds.
TEST (SignalTrace, KeepsASingleSamplesPeakInItsPlaceAndSurvivesBadValues)
{
    const auto ring = std::make_unique<AnalysisRing>();

    // One and a half times round, so that the oldest value is not the first cell.
    for (int i = -2048; i < AnalysisRing::size; ++i)
        ring->push (i == 1024 ? 0.5f : i == 3000 ? -7.0f : i == 4000 ? NAN : 0.0f);

    const auto trace = makeTracePath (readTrace (*ring), { 200.0f, 100.0f });
    EXPECT_EQ (trace.getBounds(), juce::Rectangle (0.0f, 25.0f, 200.0f, 75.0f));

    juce::Point<float> peak;
    trace.getNearestPoint ({ 50.0f, 25.0f }, peak);
    EXPECT_LT (peak.getDistanceFrom ({ 50.0f, 25.0f }), 0.1f);
}

// All four values share a path less than one pixel wide. It still starts at 0 (y 50) and ends at
// 0.5 (y 25), while the 5, held at 1, and the -1 stretch it over the full height.
TEST (SignalTrace, StartsAndEndsOnItsOwnValuesEvenInOneColumn)
{
    const std::array values { 0.0f, 5.0f, -1.0f, 0.5f };
    const auto trace = makeTracePath (values, { 0.75f, 100.0f });

    EXPECT_EQ (trace.getPointAlongPath (0.0f), juce::Point (0.0f, 50.0f));
    EXPECT_EQ (trace.getCurrentPosition(), juce::Point (0.75f, 25.0f));
    EXPECT_EQ (trace.getBounds(), juce::Rectangle (0.75f, 100.0f));
}

namespace
{
/** A line that falls steeply from (0.5, 10) to (4.5, 90), then runs flat, drawn at a zoom. */
juce::Image drawColumnTrace (float zoom, const std::function<void (juce::Graphics&, const ColumnTrace&)>& draw)
{
    juce::Image image (juce::Image::ARGB, juce::roundToInt (10 * zoom), juce::roundToInt (100 * zoom), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (zoom));

    ColumnTrace trace ({ 10.0f, 100.0f }, g);

    for (const auto point : { juce::Point (0.5f, 10.0f), { 4.5f, 90.0f }, { 9.5f, 90.0f }, { 30.0f, 90.0f } })
        trace.add (point);

    draw (g, trace);
    return image;
}

bool isPainted (const juce::Image& image, float zoom, juce::Point<float> at)
{
    // The cast picks the pixel that holds the point: at zoom 2, x 2.25 becomes 4.5 and so column
    // 4, which spans 2 to 2.5.
    return image.getPixelAt ((int) (at.x * zoom), (int) (at.y * zoom)).getAlpha() > 128;
}
} // namespace

// The steep part falls 20 for each unit of x. On the flat part at 90 a stroke of 2 covers 89 to
// 91, so the pixels that start at 87 and 92 stay clear.
TEST (SignalTrace, AColumnTraceStrokesWhatTheLinePassesInEachDevicePixelColumn)
{
    struct Case
    {
        float zoom;
        juce::Point<float> at;
        bool painted;
    };

    // Between x 2 and 3 the line falls from 40 to 60; between 2.5 and 3 from 50 to 60.
    for (const auto& [zoom, at, painted] : std::initializer_list<Case> { { 1.0f, { 2.25f, 55.0f }, true },
                                                                         { 2.0f, { 2.25f, 55.0f }, false },
                                                                         { 2.0f, { 2.75f, 55.0f }, true },
                                                                         { 1.0f, { 2.5f, 30.0f }, false },
                                                                         { 1.0f, { 7.5f, 90.0f }, true },
                                                                         { 1.0f, { 7.5f, 87.5f }, false },
                                                                         { 1.0f, { 7.5f, 92.5f }, false },
                                                                         { 1.0f, { 9.5f, 90.0f }, true } })
    {
        const auto image =
            drawColumnTrace (zoom, [] (auto& g, auto& trace) { trace.stroke (g, juce::Colours::white, 2); });
        EXPECT_EQ (isPainted (image, zoom, at), painted) << "zoom " << zoom << " at " << at.toString();
    }
}

// Column 2 holds heights 40 to 60, so its fill starts at 50: 45 stays clear and 55 is painted.
TEST (SignalTrace, AColumnTraceFillsFromTheMiddleOfEachColumnDown)
{
    const auto image = drawColumnTrace (1.0f,
                                        [] (auto& g, auto& trace)
                                        {
                                            g.setColour (juce::Colours::white);
                                            trace.fillBelow (g);
                                        });

    EXPECT_FALSE (isPainted (image, 1.0f, { 2.5f, 45.0f }));
    EXPECT_TRUE (isPainted (image, 1.0f, { 2.5f, 55.0f }));
    EXPECT_TRUE (isPainted (image, 1.0f, { 2.5f, 99.5f }));
    EXPECT_FALSE (isPainted (image, 1.0f, { 7.5f, 85.0f }));
    EXPECT_TRUE (isPainted (image, 1.0f, { 7.5f, 95.0f }));
}
} // namespace Thudmesh

namespace Thudmesh
{
namespace
{
juce::Image shaded (juce::Colour top, juce::Colour bottom, int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, false);
    juce::Graphics g (image);
    g.setGradientFill (juce::ColourGradient::vertical (top, bottom, image.getBounds().toFloat()));
    g.fillAll();
    return image;
}

// Reads b over the size of a, so both images must be equally large.
int largestDifference (const juce::Image& a, const juce::Image& b)
{
    auto largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = std::max ({ largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                  std::abs (p.getBlue() - q.getBlue()) });
        }

    return largest;
}
} // namespace

TEST (SignalTrace, AColumnTraceDrawnPixelByPixelLooksAsTheRendererDrawsIt)
{
    const juce::Rectangle area (40.0f, 100.0f);
    const auto colour = juce::Colour (0xffe8703c);

    for (const auto zoom : { 1.0f, 1.5f, 2.0f })
        for (const auto withFill : { false, true })
        {
            const auto width = juce::roundToInt (area.getWidth() * zoom);
            const auto height = juce::roundToInt (area.getHeight() * zoom);
            const auto bare = shaded (juce::Colour (0xff202024), juce::Colour (0xff101012), width, height);
            const auto filled = shaded (juce::Colour (0xffa05030), juce::Colour (0xff181414), width, height);

            juce::Image expected (juce::Image::RGB, width, height, false);
            juce::Graphics g (expected);
            g.addTransform (juce::AffineTransform::scale (zoom));

            // Steep and flat stretches at fractional heights, and a peak that the stroke takes above the area.
            ColumnTrace trace (area, g);

            for (int i = 0; i <= 80; ++i)
                trace.add ({ 0.5f * (float) i, i == 40 ? 0.2f : 50.3f + 37.7f * std::sin (0.37f * (float) i) });

            // The inverse scale cancels the zoom on g, so an image already made at device size
            // lands pixel for pixel.
            g.drawImageTransformed (bare, juce::AffineTransform::scale (1.0f / zoom));

            if (withFill)
            {
                // The clip has to end with this block, or it would cut away the part of the stroke
                // above the line.
                const juce::Graphics::ScopedSaveState state (g);
                g.reduceClipRegion (trace.getAreaBelow());
                g.drawImageTransformed (filled, juce::AffineTransform::scale (1.0f / zoom));
            }

            trace.stroke (g, colour, 1.5f);

            // This image starts uncleared, so it can only match if drawInto writes the background
            // too.
            juce::Image drawn (juce::Image::RGB, width, height, false);
            trace.drawInto (drawn, bare, withFill ? &filled : nullptr, {}, colour, 1.5f);

            EXPECT_LE (largestDifference (drawn, expected), 4) << "zoom " << zoom << (withFill ? ", filled" : "");
            EXPECT_TRUE (trace.strokeLeavesArea (1.5f));
        }

    // A level line at 50 with a stroke of 1.5 covers 49.25 to 50.75, well inside, while the peak
    // at 0.2 above reaches up to -0.55.
    juce::Image image (juce::Image::RGB, 40, 100, false);
    juce::Graphics g (image);
    ColumnTrace level (area, g);
    level.add ({ 0.0f, 50.0f });
    level.add ({ 40.0f, 50.0f });
    EXPECT_FALSE (level.strokeLeavesArea (1.5f));
}
} // namespace Thudmesh
