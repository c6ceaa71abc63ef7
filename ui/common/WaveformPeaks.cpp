/*
 * Turns audio into one low-to-high range per drawn column, in two stages. getColumns has summarise
 * reduce a new sample to ranges of 256 frames, then maps each column to a stretch of frames, for
 * which lookUp joins the ready ranges with short scans at both ends. The summary must belong to
 * the sample before a column is looked up, since lookUp indexes it unchecked.
 */
#include "ui/common/WaveformPeaks.h"

namespace Thudmesh
{

std::span<const WaveformPeaks::Peak> WaveformPeaks::getColumns (const Sample& sample, int numColumns,
                                                                juce::Range<float> view)
{
    if (sample == nullptr || sample->getNumSamples() == 0 || numColumns <= 0)
        return {};

    // Samples are compared by pointer, not by content. An expired one locks to null and so never
    // matches.
    if (summarised.lock() != sample)
    {
        summarise (*sample);
        summarised = sample;
        // Without this, an equal count and view would return the previous sample's columns below.
        columns.clear();
    }

    if (std::ssize (columns) == numColumns && view == columnsView)
        return columns;

    const int numFrames = sample->getNumSamples();

    // Dividing last keeps a column's edge exact where it falls on a frame.
    const auto frameAt = [&] (int column)
    {
        return (int) (((double) view.getStart() * numColumns + (double) view.getLength() * column) * numFrames
                      / numColumns);
    };

    columns.clear();
    columnsView = view;

    for (int column = 0; column < numColumns; ++column)
    {
        // Stopping the start at the last frame leaves room for one frame after it. With 10 frames
        // in 40 columns, column 5 starts and ends at frame 1, so its end is raised to 2.
        const int start = std::clamp (frameAt (column), 0, numFrames - 1);
        columns.push_back (lookUp (*sample, start, std::clamp (frameAt (column + 1), start + 1, numFrames)));
    }

    return columns;
}

void WaveformPeaks::summarise (const juce::AudioBuffer<float>& buffer)
{
    blocks.clear();

    // A last stretch shorter than a block gets no entry; lookUp scans it instead.
    for (int end = framesPerBlock; end <= buffer.getNumSamples(); end += framesPerBlock)
        blocks.push_back (scan (buffer, end - framesPerBlock, end));
}

/** Reads every frame of a stretch that is not empty. What is not finite shows as silence, as it sounds. */
WaveformPeaks::Peak WaveformPeaks::scan (const juce::AudioBuffer<float>& buffer, int start, int end) const
{
    const auto* left = buffer.getReadPointer (0);
    const auto* right = signal == Signal::mid && buffer.getNumChannels() > 1 ? buffer.getReadPointer (1) : left;

    auto lowest = std::numeric_limits<float>::max();
    auto highest = std::numeric_limits<float>::lowest();

    for (int frame = start; frame < end; ++frame)
    {
        const auto mid = (left[frame] + right[frame]) * 0.5f;
        const auto value = std::isfinite (mid) ? mid : 0.0f;
        lowest = std::min (lowest, value);
        highest = std::max (highest, value);
    }

    return { lowest, highest };
}

/** As scan, but takes the whole blocks inside the stretch from the summary. */
WaveformPeaks::Peak WaveformPeaks::lookUp (const juce::AudioBuffer<float>& buffer, int start, int end) const
{
    // Frames 100 to 1000 give blocks 1 and 2 from the summary, and scans of 100 to 256 and 768 to
    // 1000. The block that holds the last frame is always scanned, so neither scan is empty.
    const int firstBlock = start / framesPerBlock + 1;
    const int endBlock = (end - 1) / framesPerBlock;

    if (firstBlock >= endBlock)
        return scan (buffer, start, end);

    auto peak = scan (buffer, start, firstBlock * framesPerBlock);

    for (int block = firstBlock; block < endBlock; ++block)
        peak = peak.getUnionWith (blocks[(size_t) block]);

    return peak.getUnionWith (scan (buffer, endBlock * framesPerBlock, end));
}

} // namespace Thudmesh
