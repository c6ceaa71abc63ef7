#include "ui/overlays/sample/SampleView.h"

#include "engine/dsp/Math.h"
#include "model/LiveParameters.h"

namespace Thudmesh
{

namespace
{
constexpr int trimReach = 6, fadeReach = 7, fadeStripHeight = 16; // pixels
constexpr float zoomStep = 0.8f;
constexpr float narrowestView = 0.002f;
} // namespace

SampleTrim SampleTrim::read (const LiveParameters& params, int slot)
{
    const auto share = [&] (Param param) { return limit (params.get ({ slot, param }), 0.0f, 1.0f); };

    return { share (Param::utilSampleStart), share (Param::utilSampleEnd), share (Param::utilSampleFadeIn),
             share (Param::utilSampleFadeOut), params.isOn ({ slot, Param::utilSampleReverse }) };
}

SampleTrim SampleTrim::sorted() const noexcept
{
    return { std::min (start, end), std::max (start, end), fadeIn, fadeOut, reversed };
}

float SampleTrim::envelopeAt (float position) const noexcept
{
    const auto along = (position - start) / length();
    const auto played = reversed ? 1.0f - along : along;

    if (played < 0.0f || played > 1.0f)
        return 1.0f;

    const auto ramp = [] (float distance, float fade)
    { return fade > shortestFade ? std::min (distance / fade, 1.0f) : 1.0f; };
    return ramp (played, fadeIn) * ramp (1.0f - played, fadeOut);
}

std::optional<float> SampleTrim::positionAfter (double framesPlayed, int numFrames) const noexcept
{
    const int first = std::clamp ((int) ((double) start * numFrames), 0, numFrames - 1);
    const int span = std::clamp ((int) ((double) end * numFrames), first + 1, numFrames) - first;

    if (span <= 1)
        return {};

    const auto distance = (float) limit (framesPlayed / span, 0.0, 1.0) * length();
    return reversed ? end - distance : start + distance;
}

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
    const auto start = anchor - (anchor - visible.getStart()) * width / visible.getLength();

    return juce::Range<float>::withStartAndLength (limit (start, 0.0f, 1.0f - width), width);
}

juce::Range<float> SampleView::panned (int pixels) const noexcept
{
    const auto shift = -(float) pixels / (float) area.getWidth() * visible.getLength();
    return visible + limit (shift, -visible.getStart(), 1.0f - visible.getEnd());
}

} // namespace Thudmesh
