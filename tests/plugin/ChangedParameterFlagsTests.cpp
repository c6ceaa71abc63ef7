#include "plugin/ChangedParameterFlags.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace Thudmesh
{
namespace
{
using testing::ElementsAre, testing::IsEmpty, testing::Pair;

std::vector<std::pair<std::int32_t, float>> drained (ChangedParameterFlags& flags)
{
    std::vector<std::pair<std::int32_t, float>> told;
    flags.ifSet ([&] (std::int32_t index, float value) { told.emplace_back (index, value); });
    return told;
}

ChangedParameterFlags flagsFor (int count)
{
    std::vector<std::uint32_t> ids ((std::size_t) count);
    std::iota (ids.begin(), ids.end(), 1000u);
    return ChangedParameterFlags { std::move (ids) };
}

TEST (ChangedParameterFlags, TellsEachChangedIndexOnceLowestFirstWithItsLatestValue)
{
    // 2,100 spans three words of the upper level, the last of them partly filled.
    auto flags = flagsFor (2100);
    EXPECT_THAT (drained (flags), IsEmpty());

    for (const auto index : { 2099, 1024, 31, 1023, 0, 32, 1024 })
        flags.set (index, (float) index / 10);

    flags.set (31, 7.5f);

    EXPECT_THAT (drained (flags), ElementsAre (Pair (0, 0.0f), Pair (31, 7.5f), Pair (32, 3.2f), Pair (1023, 102.3f),
                                               Pair (1024, 102.4f), Pair (2099, 209.9f)));
    EXPECT_THAT (drained (flags), IsEmpty());
    EXPECT_EQ (flags.getParamID (2099), 3099u);
}

// Whatever a writer sets while the reader drains is told then or at the next drain, never lost, and the last value
// told of each index is the last one written.
TEST (ChangedParameterFlags, LosesNoChangeThatArrivesWhileItIsRead)
{
    constexpr int count = 3000, rounds = 200;
    auto flags = flagsFor (count);
    std::vector<float> lastTold (count, -1);
    std::atomic<bool> isWriting { true };

    std::thread writer (
        [&]
        {
            for (int round = 0; round < rounds; ++round)
                for (int index = round % 7; index < count; index += 7)
                    flags.set (index, (float) round);

            isWriting = false;
        });

    const auto drain = [&]
    { flags.ifSet ([&] (std::int32_t index, float value) { lastTold[(std::size_t) index] = value; }); };

    while (isWriting)
        drain();

    writer.join();
    drain();

    for (int index = 0; index < count; ++index)
    {
        int lastRound = -1;

        for (int round = 0; round < rounds; ++round)
            if (index % 7 == round % 7)
                lastRound = round;

        ASSERT_EQ (lastTold[(std::size_t) index], (float) lastRound) << index;
    }
}
} // namespace
} // namespace Thudmesh
