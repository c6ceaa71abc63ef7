#pragma once

#include "engine/AnalysisRing.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

namespace Thudmesh
{

/** What a ring holds, from its oldest value to its newest, each within -1 to 1. */
using SignalTrace = std::array<float, AnalysisRing::size>;

SignalTrace readTrace (const AnalysisRing&);

/** The mean of both channels. */
SignalTrace readMeanTrace (const StereoRing&);

/** Builds a line from left to right out of more points than there are pixels. Of the points that share a column it
    keeps the highest and the lowest, which looks the same and is several times cheaper to stroke.
*/
class TraceBuilder
{
public:
    explicit TraceBuilder (juce::Point<float> start);

    void add (juce::Point<float>);

    /** Hands the line over; the builder is spent. */
    juce::Path finish();

private:
    void flushColumn();
    void lineTo (juce::Point<float>);

    juce::Path path;
    juce::Point<float> top, bottom; // of the column that is being filled
    juce::Point<float> newest, pen;
};

/** Where a value is drawn within an area whose height stands for -1 to 1: at the edge beyond it. */
float traceHeightOf (juce::Rectangle<float> area, float value);

/** Two or more values across an area, whose height stands for -1 to 1. What lies beyond is drawn at the edge. */
juce::Path makeTracePath (std::span<const float> values, juce::Rectangle<float> area);

/** A line from left to right as what it covers in each column of device pixels, drawn one rectangle a column. That
    looks like a stroked path of thousands of points and costs a small part of what the path stroker does.
*/
class ColumnTrace
{
public:
    /** Columns as wide as a device pixel of the graphics, across the area. */
    ColumnTrace (juce::Rectangle<float> area, const juce::Graphics&);

    /** Points come from left to right; what lies beyond the area falls into its end columns. */
    void add (juce::Point<float>);

    void stroke (juce::Graphics&, juce::Colour, float thickness) const;

    /** Fills from the line down to the area's bottom with the current fill. */
    void fillBelow (juce::Graphics&) const;

    /** What fillBelow() fills. */
    juce::Path getAreaBelow() const;

    /** Draws into an RGB picture of device pixels whose top left lies at the corner, one pixel at a time, which spares
        the renderer clipping to the line: the background, under the line as stroke() draws it and, where a picture
        below is given, that picture where fillBelow() would fill. All three are RGB and of one size; what the stroke
        reaches beyond the picture is left out.
    */
    void drawInto (juce::Image& picture, const juce::Image& background, const juce::Image* below,
                   juce::Point<float> corner, juce::Colour, float thickness) const;

    /** Whether the stroked line reaches above or below the area. */
    bool strokeLeavesArea (float thickness) const noexcept;

private:
    struct Span
    {
        float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
        bool isEmpty() const noexcept { return top > bottom; }
    };

    int columnOf (float x) const noexcept;
    void cover (int column, float y) noexcept;
    juce::Rectangle<float> columnArea (int column, float top, float bottom) const noexcept;

    juce::Rectangle<float> area;
    float columnWidth;
    std::vector<Span> spans;
    std::optional<juce::Point<float>> pen;
};

/** Maps the pixels of a picture made at a scale onto an area from its corner, one to one on the device. */
inline juce::AffineTransform devicePixelsAt (juce::Point<int> corner, float pixelScale)
{
    return juce::AffineTransform::scale (1.0f / pixelScale).translated (corner);
}

/** Two or more values across an area as a column trace, drawn like makeTracePath. */
ColumnTrace makeColumnTrace (std::span<const float> values, juce::Rectangle<float> area, const juce::Graphics&);

/** Strokes with bevelled joints, since mitres would grow spikes on the peaks. */
void strokeTrace (juce::Graphics&, const juce::Path&, juce::Colour, float thickness = 1.2f);

} // namespace Thudmesh
