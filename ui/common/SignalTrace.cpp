/*
 * Reads signals from analysis rings and draws them as traces, with two ways of thinning many
 * values down to pixels. TraceBuilder keeps the extremes of each whole unit of x and joins them
 * into a path. ColumnTrace keeps a vertical span for each physical pixel column, which can be
 * filled as rectangles, outlined as an area or written straight into an image. Both take their
 * points one after the other, from left to right, and tracePoint() places the values for both.
 */
#include "ui/common/SignalTrace.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

namespace
{
float drawableLevel (float value)
{
    // The clamp alone would let a NaN through, which would then spoil the coordinates.
    return std::clamp (finiteOrZero (value), -1.0f, 1.0f);
}

juce::Point<float> tracePoint (std::span<const float> values, juce::Rectangle<float> area, size_t i)
{
    // The first value lands on the left edge and the last on the right, so there must be at least
    // two.
    return { area.getX() + area.getWidth() * ((float) i / (float) (values.size() - 1)),
             traceHeightOf (area, values[i]) };
}
} // namespace

float traceHeightOf (juce::Rectangle<float> area, float value)
{
    // 1 is the top edge, 0 the middle and -1 the bottom. In an area 100 high, 0.5 lies 25 below
    // the top.
    return area.getY() + area.getHeight() * (0.5f - 0.5f * drawableLevel (value));
}

SignalTrace readTrace (const AnalysisRing& ring)
{
    SignalTrace trace;
    ring.copyLatest (trace);
    std::ranges::transform (trace, trace.begin(), drawableLevel);
    return trace;
}

SignalTrace readMeanTrace (const StereoRing& rings)
{
    SignalTrace trace, right;
    rings[0].copyLatest (trace);
    rings[1].copyLatest (right);
    // Limits the mean, not the channels: 1.4 and 0.2 give 0.8, where limiting first would give
    // 0.6.
    std::ranges::transform (trace, right, trace.begin(),
                            [] (float l, float r) { return drawableLevel (0.5f * (l + r)); });
    return trace;
}

TraceBuilder::TraceBuilder (juce::Point<float> start) : top (start), bottom (start), newest (start), pen (start)
{
    path.startNewSubPath (start);
}

void TraceBuilder::add (juce::Point<float> point)
{
    // Points that share a whole x only widen its extremes. Heights of 5, 2 and 9 at x = 10.0, 10.3
    // and 10.6 leave the points at 2 and 9.
    if ((int) point.x != (int) newest.x)
    {
        // The finished column must be written before its extremes are replaced.
        flushColumn();
        top = bottom = point;
    }
    else if (point.y < top.y)
    {
        top = point;
    }
    else if (point.y > bottom.y)
    {
        bottom = point;
    }

    newest = point;
}

void TraceBuilder::flushColumn()
{
    // The extremes are joined in the order in which they came, so that the line does not run
    // backwards.
    lineTo (top.x < bottom.x ? top : bottom);
    lineTo (top.x < bottom.x ? bottom : top);
}

void TraceBuilder::lineTo (juce::Point<float> point)
{
    // Moves the pen in any case, but skips a line of no length, as when a column has a single
    // point.
    if (std::exchange (pen, point) != point)
        path.lineTo (point);
}

juce::Path TraceBuilder::finish()
{
    flushColumn();
    // The newest point may lie between the extremes of its column, and the line has to end there.
    lineTo (newest);
    // The path is moved out, so a builder can be finished once.
    return std::move (path);
}

juce::Path makeTracePath (std::span<const float> values, juce::Rectangle<float> area)
{
    // The first value is the starting point, hence the loop from 1.
    TraceBuilder trace (tracePoint (values, area, 0));

    for (size_t i = 1; i < values.size(); ++i)
        trace.add (tracePoint (values, area, i));

    return trace.finish();
}

// A column is one physical pixel wide in the units of the area: at a scale of 2 that is 0.5, and a
// width of 100 takes 200 columns. There is at least one, which columnOf() needs for its upper
// limit.
ColumnTrace::ColumnTrace (juce::Rectangle<float> traceArea, const juce::Graphics& g)
    : area (traceArea), columnWidth (1.0f / std::max (g.getInternalContext().getPhysicalPixelScaleFactor(), 0.01f)),
      spans ((size_t) std::max ((int) std::ceil (area.getWidth() / columnWidth), 1))
{}

int ColumnTrace::columnOf (float x) const noexcept
{
    // A point on the right edge would fall one past the end; the limit puts it into the last
    // column.
    return std::clamp ((int) std::floor ((x - area.getX()) / columnWidth), 0, (int) spans.size() - 1);
}

void ColumnTrace::cover (int column, float y) noexcept
{
    auto& span = spans[(size_t) column];
    span.top = std::min (span.top, y);
    span.bottom = std::max (span.bottom, y);
}

void ColumnTrace::add (juce::Point<float> point)
{
    // The first point has no predecessor and becomes a segment to itself, which covers its own
    // column.
    const auto from = std::exchange (pen, point).value_or (point);
    const auto first = columnOf (from.x), last = columnOf (point.x);

    cover (first, from.y);

    // Where the segment crosses from one column into the next, both columns reach its height there.
    for (auto column = first; column < last; ++column)
    {
        // From (0.2, 0) to (2.2, 10) with columns 1 wide, the edges at 1 and 2 are crossed at
        // heights 4 and 9. The columns cover 0 to 4, 4 to 9 and 9 to 10, without gaps.
        const auto edge = area.getX() + (float) (column + 1) * columnWidth;
        const auto y = juce::jmap (edge, from.x, point.x, from.y, point.y);
        cover (column, y);
        cover (column + 1, y);
    }

    cover (last, point.y);
}

juce::Rectangle<float> ColumnTrace::columnArea (int column, float top, float bottom) const noexcept
{
    return { area.getX() + (float) column * columnWidth, top, columnWidth, bottom - top };
}

void ColumnTrace::stroke (juce::Graphics& g, juce::Colour colour, float thickness) const
{
    g.setColour (colour);

    // Half the thickness is added at both ends, so a level stretch, whose span has no height,
    // still shows.
    for (size_t column = 0; column < spans.size(); ++column)
        if (const auto& span = spans[column]; ! span.isEmpty())
            g.fillRect (columnArea ((int) column, span.top - 0.5f * thickness, span.bottom + 0.5f * thickness));
}

void ColumnTrace::fillBelow (juce::Graphics& g) const
{
    g.fillPath (getAreaBelow());
}

juce::Path ColumnTrace::getAreaBelow() const
{
    // One outline for each run of columns, along their tops and back along the bottom: a fill for every column costs
    // the renderer more than its pixels.
    juce::Path outline;
    // Two lines for each column, at three numbers each in the path's storage.
    outline.preallocateSpace (6 * (int) spans.size());

    // A run starts behind the end of the one before. An empty column is a run of its own and is
    // skipped.
    for (size_t first = 0, last = 0; first < spans.size(); first = last + 1)
    {
        last = first;

        if (spans[first].isEmpty())
            continue;

        while (last + 1 < spans.size() && ! spans[last + 1].isEmpty())
            ++last;

        for (auto column = first; column <= last; ++column)
        {
            const auto& span = spans[column];
            // The area starts at the middle of the span, so its stepped edge lies beneath the
            // stroke.
            const auto top = columnArea ((int) column, 0.5f * (span.top + span.bottom), area.getBottom());

            if (column == first)
                outline.startNewSubPath (top.getBottomLeft());

            outline.lineTo (top.getTopLeft());
            outline.lineTo (top.getTopRight());
        }

        // The left end of the bottom is where the outline began, so closing it draws the bottom
        // edge.
        outline.lineTo (columnArea ((int) last, 0, area.getBottom()).getBottomRight());
        outline.closeSubPath();
    }

    return outline;
}

namespace
{
/** How much of a row of pixels the span from one height to another covers. */
float coverage (int row, float from, float to) noexcept
{
    // From 2.25 to 5, row 2 is covered by 0.75, rows 3 and 4 fully and row 5 not at all.
    return std::clamp (std::min (to, (float) row + 1.0f) - std::max (from, (float) row), 0.0f, 1.0f);
}

juce::PixelRGB& pixelAt (const juce::Image::BitmapData& data, int x, int y) noexcept
{
    // Holds only for images with RGB pixels, the format that drawInto() asserts for the picture.
    return *reinterpret_cast<juce::PixelRGB*> (data.getPixelPointer (x, y));
}

/** Lays what the source gives for each row over a column's rows from one height to another, blending those that it
    covers only in part as the renderer does an edge. */
template <typename Source>
void coverColumn (const juce::Image::BitmapData& out, int x, float from, float to, Source&& sourceAt) noexcept
{
    // Rows outside the image are cut off here, but the caller has to keep x within it.
    for (auto y = std::max ((int) std::floor (from), 0); y < std::min ((int) std::ceil (to), out.height); ++y)
    {
        auto& pixel = pixelAt (out, x, y);
        auto source = sourceAt (y);
        const auto amount = coverage (y, from, to);

        // A pixel that is fully covered by an opaque source needs no blending.
        if (amount >= 1.0f && source.getAlpha() == 255)
        {
            pixel.set (source);
        }
        else
        {
            source.multiplyAlpha (amount);
            pixel.blend (source);
        }
    }
}
} // namespace

// The corner is the position of the picture's top left pixel in the units of the trace. The
// picture must have one pixel for each physical one, since a column is written to a single x.
void ColumnTrace::drawInto (juce::Image& picture, const juce::Image& background, const juce::Image* below,
                            juce::Point<float> corner, juce::Colour colour, float thickness) const
{
    using Data = juce::Image::BitmapData;
    jassert (picture.getFormat() == juce::Image::RGB && background.getBounds() == picture.getBounds());

    const Data out (picture, Data::writeOnly), back (background, Data::readOnly);
    const auto fill = below != nullptr ? std::optional<Data> (std::in_place, *below, Data::readOnly) : std::nullopt;
    const auto scale = 1.0f / columnWidth;
    // Left unrounded, because the fractions decide how edge rows are blended.
    const auto rowOf = [&] (float y) { return (y - corner.y) * scale; };
    const auto firstColumnX = (int) std::round ((area.getX() - corner.x) * scale);
    const auto fillEnd = rowOf (area.getBottom());
    const auto stroke = colour.getPixelARGB();

    // The background has to be in place first, as the columns are blended onto it. Lines are
    // copied one by one, without relying on equal padding between them.
    for (int y = 0; y < out.height; ++y)
        std::memcpy (out.getLinePointer (y), back.getLinePointer (y), (size_t) (out.width * out.pixelStride));

    for (int x = std::max (firstColumnX, 0); x < std::min (firstColumnX + (int) spans.size(), out.width); ++x)
    {
        const auto& span = spans[(size_t) (x - firstColumnX)];

        if (span.isEmpty())
            continue;

        // The fill goes first, so that the stroke covers its upper edge.
        if (fill)
            coverColumn (out, x, rowOf (0.5f * (span.top + span.bottom)), fillEnd,
                         [&] (int y)
                         {
                             juce::PixelARGB filled;
                             filled.set (pixelAt (*fill, x, y));
                             return filled;
                         });

        coverColumn (out, x, rowOf (span.top - 0.5f * thickness), rowOf (span.bottom + 0.5f * thickness),
                     [&] (int) { return stroke; });
    }
}

bool ColumnTrace::strokeLeavesArea (float thickness) const noexcept
{
    // A full-scale value touches the edge of the area, so a stroke of any thickness then reaches
    // beyond it.
    return std::ranges::any_of (spans,
                                [&] (const Span& span)
                                {
                                    return ! span.isEmpty()
                                           && (span.top - 0.5f * thickness < area.getY()
                                               || span.bottom + 0.5f * thickness > area.getBottom());
                                });
}

ColumnTrace makeColumnTrace (std::span<const float> values, juce::Rectangle<float> area, const juce::Graphics& g)
{
    ColumnTrace trace (area, g);

    // Starts at 0, unlike makeTracePath(), because a ColumnTrace is made without a starting point.
    for (size_t i = 0; i < values.size(); ++i)
        trace.add (tracePoint (values, area, i));

    return trace;
}

void strokeTrace (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    // Bevelled joints keep the sharp turns of a trace from growing long spikes.
    g.strokePath (path, { thickness, juce::PathStrokeType::beveled });
}

} // namespace Thudmesh
