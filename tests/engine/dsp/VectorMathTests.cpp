#include "engine/dsp/Math.h"
#include "engine/dsp/simd/Targets.h"
#include "engine/dsp/simd/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Thudmesh
{
namespace
{
/** Runs a test on the processor's widest instructions, then on the plain path that every processor has. */
class OnEveryPath : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override { Simd::useOnly (GetParam() ? Simd::availableTargets().back() : 0); }
    void TearDown() override { Simd::useOnly (0); }
};

INSTANTIATE_TEST_SUITE_P (VectorMath, OnEveryPath, testing::Values (false, true),
                          [] (const auto& path) { return path.param ? "Plain" : "Widest"; });

/** Evenly over the range, both ends included; an odd count, so that no two runs end alike. */
std::vector<float> spread (float low, float high, int count = 200001)
{
    std::vector<float> values ((std::size_t) count);

    for (int i = 0; i < count; ++i)
        values[(std::size_t) i] = low + (high - low) * (float) i / (float) (count - 1);

    return values;
}

struct FloatCase
{
    const char* name;
    void (*kernel) (std::span<float>) noexcept;
    double (*exact) (double);
    float (*library) (float);
    float low, high; // what the modules give it
};

// Each is the exact result rounded, or one step from it, and within 1e-6 of full scale of the library's own call,
// which may itself be two steps away.
TEST_P (OnEveryPath, EachFunctionKeepsToTheLibrarysOwnOverTheRangeThatTheModulesUse)
{
    const FloatCase cases[] {
        // A drive of 20 into a signal clamped to 8, biased by 1, and beyond, where it has to give 1.
        { "tanh", VectorMath::tanhEach, std::tanh, std::tanh, -400.0f, 400.0f },
        { "tanh near 0", VectorMath::tanhEach, std::tanh, std::tanh, -0.01f, 0.01f },
        { "sin", VectorMath::sinEach, std::sin, std::sin, 0.0f, 6.2831853f },
        { "exp2", VectorMath::exp2Each, std::exp2, std::exp2, -2.0f, 2.0f },
        // A compressor's detected levels, from silence to the slot's clamp, and its gain changes.
        { "log2", VectorMath::log2Each, std::log2, std::log2, 1.0e-6f, 8.0f },
        { "dB to gain", VectorMath::dbToGainEach, [] (double db) { return std::pow (10.0, db / 20.0); }, dbToGain,
          -120.0f, 0.0f },
    };

    for (const auto& row : cases)
    {
        const auto inputs = spread (row.low, row.high);
        auto outputs = inputs;
        row.kernel (outputs);
        int numInexact = 0;
        float furthestFromLibrary = 0.0f;

        for (std::size_t i = 0; i < inputs.size(); ++i)
        {
            const auto exact = (float) row.exact (inputs[i]);
            const auto oneStep = std::abs (std::nextafter (exact, 2.0f * exact + 1.0f) - exact);
            numInexact += std::abs (outputs[i] - exact) > oneStep;
            furthestFromLibrary = std::max (furthestFromLibrary, std::abs (outputs[i] - row.library (inputs[i])));
        }

        EXPECT_EQ (numInexact, 0) << row.name;
        EXPECT_LE (furthestFromLibrary, 1e-6f) << row.name;
    }
}

TEST_P (OnEveryPath, EveryLengthOfRunIsTakenWhole)
{
    for (std::size_t length = 0; length <= 19; ++length)
    {
        std::vector<float> values (length + 1, 0.5f);
        values.back() = 7.0f; // past the end: left alone
        VectorMath::tanhEach (std::span (values).first (length));

        for (std::size_t i = 0; i < length; ++i)
            EXPECT_EQ (values[i], std::tanh (0.5f)) << length;

        EXPECT_EQ (values.back(), 7.0f);
    }
}

TEST_P (OnEveryPath, TheTangentOfWhatIsNotFiniteIsOneOrNotANumber)
{
    std::vector values { INFINITY, -INFINITY, NAN };
    VectorMath::tanhEach (values);

    EXPECT_EQ (values[0], 1.0f);
    EXPECT_EQ (values[1], -1.0f);
    EXPECT_TRUE (std::isnan (values[2]));
}

TEST_P (OnEveryPath, SinesAndCosinesOfDesignsKeepToTheLibrarysInDoublePrecision)
{
    std::vector<double> angles;

    for (int i = 0; i <= 100000; ++i)
        angles.push_back (0.98 * std::numbers::pi * i / 100000); // a cutoff up to 0.49 of the rate

    std::vector<double> sines (angles.size()), cosines (angles.size());
    VectorMath::sinCosEach (angles, sines, cosines);

    for (std::size_t i = 0; i < angles.size(); ++i)
    {
        ASSERT_NEAR (sines[i], std::sin (angles[i]), 1e-15) << angles[i];
        ASSERT_NEAR (cosines[i], std::cos (angles[i]), 1e-15) << angles[i];
    }
}
} // namespace
} // namespace Thudmesh
