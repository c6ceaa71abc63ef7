/*
 * Checks that compressing a block of stereo frames in runs matches the compressor that works
 * sample by sample, on each target that `onEveryTarget` selects. The first test takes the scalar
 * result as its reference and feeds the same noise through in runs of changing length, with one
 * detector per channel carried from run to run. The second asks for bit-exact output where no gain
 * change is due.
 */
#include "engine/Run.h"
#include "engine/dsp/Compressor.h"
#include "tests/engine/EveryTarget.h"
#include "tests/support/Audio.h"

#include <gtest/gtest.h>

namespace Thudmesh
{
namespace
{
struct Setting
{
    const char* name;
    CompressorSettings settings;
    float amplitude;
};

// The two channels get different noise, so swapped channels or a shared detector would show.
std::vector<Stereo> framesOf (float amplitude, int numFrames)
{
    const auto left = noise (amplitude, numFrames, 1), right = noise (amplitude, numFrames, 2);
    std::vector<Stereo> frames;

    for (std::size_t i = 0; i < left.size(); ++i)
        frames.push_back ({ left[i], right[i] });

    return frames;
}

// A whole run at once sounds as the frames one by one do, whose logarithms and gains are the library's own.
TEST (CompressorRun, SoundsAsFrameByFrameOnEveryTarget)
{
    constexpr double rate = 48000;
    const auto ballistics = Ballistics::make (1, 50, rate);
    const Setting settings[] {
        { "hard knee", { .thresholdDb = -18, .ratio = 4, .ballistics = ballistics, .makeupGain = 2 }, 1 },
        { "soft knee", { .thresholdDb = -12, .ratio = 8, .kneeDb = 12, .ballistics = ballistics, .makeupGain = 1 }, 1 },
        { "rms, loud", { .thresholdDb = -40, .ratio = 30, .rms = true, .ballistics = ballistics, .makeupGain = 1 }, 8 },
        { "below the threshold", { .thresholdDb = -6, .ratio = 4, .ballistics = ballistics, .makeupGain = 1 }, 0.1f },
    };

    for (const auto& row : settings)
    {
        SCOPED_TRACE (row.name);
        const auto input = framesOf (row.amplitude, 1000);
        auto expected = input;
        PerChannel<CompressorDetector> detectors {};

        for (auto& frame : expected)
            frame = { processAdvancedCompressor (detectors[0], frame.left, row.settings),
                      processAdvancedCompressor (detectors[1], frame.right, row.settings) };

        onEveryTarget (
            [&]
            {
                // Frames and detectors are made anew inside the lambda, because each target has to
                // start from the untouched input and an empty state.
                auto frames = input;
                PerChannel<CompressorDetector> runDetectors {};

                // Runs of every length up to the longest, so that each vector pass also ends part way.
                for (std::size_t first = 0, run = 0; first < frames.size(); ++run)
                {
                    // Lengths go 1, 2, 3 and so on up to `maxRunLength`, then begin again at 1, so
                    // runs start at frames 0, 1, 3, 6. The minimum cuts the last run to the frames
                    // that are left.
                    const auto length = std::min (1 + run % maxRunLength, frames.size() - first);
                    compressRun (std::span (frames).subspan (first, length), runDetectors, row.settings);
                    first += length;
                }

                for (std::size_t i = 0; i < frames.size(); ++i)
                {
                    // The tolerance grows with the louder channel but never falls below 1e-6: at a
                    // level of 4 it is 4e-6.
                    const auto level = std::max (std::abs (expected[i].left), std::abs (expected[i].right));
                    ASSERT_NEAR (frames[i].left, expected[i].left, 1e-6f * std::max (level, 1.0f)) << i;
                    ASSERT_NEAR (frames[i].right, expected[i].right, 1e-6f * std::max (level, 1.0f)) << i;
                }

                EXPECT_NEAR (runDetectors[1].gainChangeDb, detectors[1].gainChangeDb, 1e-4f);
            });
    }
}

TEST (CompressorRun, LeavesWhatStaysBelowTheThresholdExactlyAsItWas)
{
    const CompressorSettings settings { .thresholdDb = -6, .ratio = 4, .ballistics = { 0.5f, 0.9f }, .makeupGain = 1 };
    const auto input = framesOf (0.25f, 64);
    // Frames and detectors are shared by the targets here, so each one works on the output of the
    // one before. A peak of 0.25 is about -12 dB, under the threshold of -6, and a makeup gain of
    // 1 leaves the samples alone.
    auto frames = input;
    PerChannel<CompressorDetector> detectors {};

    onEveryTarget ([&] { compressRun (frames, detectors, settings); });

    EXPECT_EQ (frames, input);
    EXPECT_EQ (detectors[0].gainChangeDb, 0.0f);
}
} // namespace
} // namespace Thudmesh
