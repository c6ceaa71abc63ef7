/*
 * Converts between positions in a sample and pixels in area by way of the visible range, and works
 * out what a press, a wheel step or a drag means. Nothing here changes the view: zoomed and panned
 * return a new range, which counts once the caller stores it in visible. The divisions need an
 * area with a width and a visible range with a length.
 */
#include "ui/overlays/sample/SampleView.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

namespace
{
constexpr int trimReach = 6, fadeReach = 7, fadeStripHeight = 16; // pixels
constexpr float zoomStep = 0.8f;
constexpr float narrowestView = 0.002f;
} // namespace

float SampleView::positionToX (float position) const noexcept
{
    return (float) area.getX() + (position - visible.getStart()) / visible.getLength() * (float) area.getWidth();
}

float SampleView::xToPosition (float x) const noexcept
{
    const auto across = (x - (float) area.getX()) / (float) area.getWidth();
    return limit (visible.getStart() + across * visible.getLength(), 0.0f, 1.0f);
}

float SampleView::handleX (float position) const noexcept
{
    return limit (positionToX (position), (float) area.getX(), (float) area.getRight());
}

SampleDragMode SampleView::hitTestWave (juce::Point<int> point, const SampleTrim& trim) const noexcept
{
    if (! area.expanded (trimReach).contains (point))
        return SampleDragMode::none;

    const auto isNear = [&] (float position, int reach)
    { return std::abs ((float) point.x - handleX (position)) <= (float) reach; };

    // The fades answer in this top strip alone and are asked before the trims, because a fade of 0
    // puts its handle at the same x as the trim.
    if (point.y < area.getY() + fadeStripHeight)
    {
        if (isNear (trim.fadeInEnd(), fadeReach))
            return SampleDragMode::fadeIn;

        if (isNear (trim.fadeOutStart(), fadeReach))
            return SampleDragMode::fadeOut;
    }

    if (isNear (trim.start, trimReach))
        return SampleDragMode::trimStart;

    return isNear (trim.end, trimReach) ? SampleDragMode::trimEnd : SampleDragMode::pan;
}

juce::Range<float> SampleView::zoomed (float x, bool inwards) const noexcept
{
    const auto anchor = xToPosition (x);
    const auto width = limit (visible.getLength() * (inwards ? zoomStep : 1.0f / zoomStep), narrowestView, 1.0f);
    // Keeps the anchor's share of the view: with 0 to 1 visible and the anchor at 0.5, a step
    // inwards gives the width 0.8 and the start 0.5 - 0.5 * 0.8 = 0.1.
    const auto start = anchor - (anchor - visible.getStart()) * width / visible.getLength();

    return juce::Range<float>::withStartAndLength (limit (start, 0.0f, 1.0f - width), width);
}

juce::Range<float> SampleView::panned (int pixels) const noexcept
{
    const auto shift = -(float) pixels / (float) area.getWidth() * visible.getLength();
    // Limiting the shift instead of the ends keeps the length, so a drag past either end stops
    // there without zooming.
    return visible + limit (shift, -visible.getStart(), 1.0f - visible.getEnd());
}

} // namespace Thudmesh
