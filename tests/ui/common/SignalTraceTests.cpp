#include "ui/common/SignalTrace.h"

#include <gtest/gtest.h>

namespace Thudmesh
{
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

TEST (SignalTrace, StartsAndEndsOnItsOwnValuesEvenInOneColumn)
{
    const std::array values { 0.0f, 5.0f, -1.0f, 0.5f };
    const auto trace = makeTracePath (values, { 0.75f, 100.0f });

    EXPECT_EQ (trace.getPointAlongPath (0.0f), juce::Point (0.0f, 50.0f));
    EXPECT_EQ (trace.getCurrentPosition(), juce::Point (0.75f, 25.0f));
    EXPECT_EQ (trace.getBounds(), juce::Rectangle (0.75f, 100.0f));
}
} // namespace Thudmesh
