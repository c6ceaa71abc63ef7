/*
 * Feeds whole frames of a known sine to a SpectrumAnalyser, whose smoothed levels carry over from
 * one analyse call to the next, and checks how they rise, settle and recover from bad samples.
 */
#include "ui/common/SpectrumAnalyser.h"

#include "tests/support/Audio.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
constexpr size_t bin = 100;

SpectrumAnalyser::Samples sineOnBin()
{
    SpectrumAnalyser::Samples samples;
    // Exactly 100 cycles fit the frame, so the tone sits on the centre of its bin.
    std::ranges::copy (sine (bin * testRate / SpectrumAnalyser::fftSize, 1.0f, SpectrumAnalyser::fftSize),
                       samples.begin());
    return samples;
}

// A result of 100 means that the levels were still moving when the loop gave up.
int framesToSettle (SpectrumAnalyser& analyser, const SpectrumAnalyser::Samples& samples)
{
    auto frames = 0;

    while (analyser.analyse (samples) && frames < 100)
        ++frames;

    return frames;
}
} // namespace

TEST (SpectrumAnalyser, AFullScaleSineRisesToMinusSixDecibelsAndSettles)
{
    SpectrumAnalyser analyser;

    analyser.analyse (sineOnBin());
    EXPECT_NEAR (analyser.getLatestDb()[bin], -6.02f, 0.005f);
    // The smoothed level starts at -100 and closes 35% of the gap in one frame: -100 + 0.35 *
    // 93.98 = -67.1.
    EXPECT_NEAR (analyser.getSmoothedDb()[bin], -100.0f + 0.35f * (100.0f - 6.02f), 0.005f);
    EXPECT_LT (analyser.getLatestDb()[bin + 10], -90.0f);

    EXPECT_LT (framesToSettle (analyser, sineOnBin()), 30);
    EXPECT_NEAR (analyser.getSmoothedDb()[bin], -6.02f, 0.03f);
}

TEST (SpectrumAnalyser, BadSamplesDoNotStick)
{
    using Limits = std::numeric_limits<float>;

    for (const auto bad : { Limits::quiet_NaN(), Limits::infinity(), Limits::max() })
    {
        SpectrumAnalyser analyser;
        auto samples = sineOnBin();
        std::fill_n (samples.begin() + 2000, 4, bad);

        analyser.analyse (samples);
        EXPECT_TRUE (std::ranges::all_of (analyser.getSmoothedDb(), [] (float db) { return std::isfinite (db); }))
            << bad;

        if (! std::isfinite (bad))
        {
            EXPECT_NEAR (analyser.getLatestDb()[bin], -6.02f, 0.1f) << bad;
        }

        // A NaN held in the smoothing would survive any number of good frames, so the same
        // analyser has to find its way back.
        framesToSettle (analyser, sineOnBin());
        EXPECT_NEAR (analyser.getSmoothedDb()[bin], -6.02f, 0.03f) << bad;
    }
}

} // namespace Thudmesh
