/*
 * Compares the lowest and highest value that WaveformPeaks reports for each column with values
 * worked out from the samples, across changes of view, sample and channel choice on the same
 * object.
 */
#include "tests/support/Audio.h"
#include "tests/support/TestProcessor.h"
#include "ui/common/WaveformPeaks.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
using Peak = WaveformPeaks::Peak;
using Signal = WaveformPeaks::Signal;
using testing::ElementsAre;

WaveformPeaks::Sample sampleOf (const std::vector<float>& values)
{
    return std::make_shared<juce::AudioBuffer<float>> (monoBuffer (values));
}

std::vector<Peak> columnsOf (WaveformPeaks& peaks, const WaveformPeaks::Sample& sample, int numColumns,
                             juce::Range<float> view = { 0, 1 })
{
    const auto columns = peaks.getColumns (sample, numColumns, view);
    return { columns.begin(), columns.end() };
}
} // namespace

TEST (WaveformPeaks, EveryViewEqualsAScanOfItsFrames)
{
    constexpr int numFrames = 40000;
    const auto values = noise (1.0f, numFrames);
    const auto sample = sampleOf (values);
    WaveformPeaks peaks (Signal::firstChannel);

    // The views start and end at 0, 0.25, 0.75, 0.875 or 1 of the sample, which a float holds
    // exactly, so no rounding shifts their frames.
    for (const auto& [start, end, numColumns] :
         { std::tuple { 0, numFrames, 1 }, { 0, numFrames, 37 }, { 10000, 30000, 37 }, { 35000, numFrames, 232 } })
    {
        const auto columns =
            columnsOf (peaks, sample, numColumns, { (float) start / numFrames, (float) end / numFrames });
        ASSERT_EQ (std::ssize (columns), numColumns);

        for (int i = 0; i < numColumns; ++i)
        {
            // Each column ends where the next begins, even if the division leaves a remainder: in
            // the view from 10000 to 30000, column 1 covers frames 10540 up to 11081.
            const int from = start + i * (end - start) / numColumns, to = start + (i + 1) * (end - start) / numColumns;
            EXPECT_EQ (columns[(size_t) i], Peak::findMinAndMax (&values[(size_t) from], to - from))
                << i << " of " << numColumns;
        }
    }
}

TEST (WaveformPeaks, FollowsTheSampleWithoutKeepingItAlive)
{
    WaveformPeaks peaks (Signal::firstChannel);
    auto sample = sampleOf (steady (0.5f, 2000));
    const std::weak_ptr watcher (sample);

    EXPECT_THAT (columnsOf (peaks, sample, 1), ElementsAre (Peak (0.5f, 0.5f)));

    sample.reset();
    EXPECT_TRUE (watcher.expired());
    EXPECT_TRUE (peaks.getColumns (sample, 1).empty());
    // The new buffer may land at the address of the freed one, so the address alone cannot tell
    // whether the peaks are out of date.
    EXPECT_THAT (columnsOf (peaks, sampleOf (steady (-1.0f, 2000)), 1), ElementsAre (Peak (-1.0f, -1.0f)));
}

// Two frames over four columns give each frame two columns, and the NaN frame reads as 0. For mid,
// the first frame is (1 + 0.5) / 2 = 0.75, and the NaN silences the whole second frame, though the
// other channel holds 0.5 there.
TEST (WaveformPeaks, AShortSampleRepeatsItsFramesAndWhatIsNotFiniteIsSilence)
{
    auto stereo = std::make_shared<juce::AudioBuffer<float>> (2, 2);
    stereo->copyFrom (0, 0, std::array { 1.0f, std::nanf ("") }.data(), 2);
    stereo->copyFrom (1, 0, std::array { 0.5f, 0.5f }.data(), 2);

    WaveformPeaks first (Signal::firstChannel), mid (Signal::mid);

    EXPECT_THAT (columnsOf (first, stereo, 4), ElementsAre (Peak (1, 1), Peak (1, 1), Peak(), Peak()));
    EXPECT_THAT (columnsOf (mid, stereo, 1), ElementsAre (Peak (0, 0.75f)));
}

} // namespace Thudmesh
