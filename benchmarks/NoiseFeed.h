#pragma once

#include "tests/support/Audio.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Thudmesh
{
/** A second of the same stereo noise, block by block, to anything that processes two channels in place. */
class NoiseFeed
{
public:
    static constexpr int numFrames = 48000;

    explicit NoiseFeed (int blockSizeIn) : blockSize (blockSizeIn) {}

    /** Gives back the seconds that the second of noise took, block by block through `process (channels, numFrames)`. */
    template <typename Process>
    double play (Process&& process)
    {
        const auto begin = std::chrono::steady_clock::now();

        for (int start = 0; start < numFrames; start += blockSize)
        {
            const auto count = std::min (blockSize, numFrames - start);

            for (std::size_t channel = 0; channel < 2; ++channel)
                std::memcpy (block[channel].data(), input.channels[channel].data() + start,
                             sizeof (float) * (std::size_t) count);

            process (channels, count);
        }

        return std::chrono::duration<double> (std::chrono::steady_clock::now() - begin).count();
    }

    /** The level of the left channel of the last block played: whether the job made a sound at all. */
    float lastLevel() const { return rmsOf (block[0]); }

    const int blockSize;

private:
    Audio input { noise (0.3f, numFrames, 1), noise (0.3f, numFrames, 2) };
    std::vector<float> block[2] { std::vector<float> ((std::size_t) blockSize),
                                  std::vector<float> ((std::size_t) blockSize) };
    float* const channels[2] { block[0].data(), block[1].data() };
};

/** The middle of the figures, or the mean of the two in the middle. */
inline double medianOf (std::vector<double> figures)
{
    std::sort (figures.begin(), figures.end());
    const auto middle = figures.size() / 2;
    return figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}
} // namespace Thudmesh
