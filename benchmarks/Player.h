#pragma once

#include "tests/support/Patch.h"

namespace Thudmesh
{
inline constexpr int blockSize = 512;
inline constexpr int blocksPerRun = 16;

/** Feeds the same noise to anything that processes a block. */
class Player
{
public:
    template <typename Process>
    void play (Process&& process, int numBlocks = blocksPerRun)
    {
        for (int block = 0; block < numBlocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, input.channels[channel].data(), blockSize);

            process (buffer);
        }
    }

    void play (ThudmeshAudioProcessor& processor, int numBlocks = blocksPerRun)
    {
        play ([&] (auto& block) { processor.processBlock (block, midi); }, numBlocks);
    }

    Audio input { noise (0.3f, blockSize, 1), noise (0.3f, blockSize, 2) };
    juce::AudioBuffer<float> buffer { 2, blockSize };

private:
    juce::MidiBuffer midi;
};

inline ThudmeshAudioProcessor& prepared (Patch patch)
{
    patch.render (silence (0));
    return patch.processor;
}
} // namespace Thudmesh
