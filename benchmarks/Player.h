#pragma once

#include "tests/support/Patch.h"

namespace Thudmesh
{
inline constexpr int blockSize = 512;
inline constexpr int blocksPerRun = 16;

/** Feeds the same noise to anything that processes a block, in blocks of `frames`: by default as many as make up
    `blocksPerRun` blocks of `blockSize`.
*/
class Player
{
public:
    explicit Player (int frames = blockSize)
        : input { noise (0.3f, frames, 1), noise (0.3f, frames, 2) }, buffer (2, frames)
    {}

    template <typename Process>
    void play (Process&& process, int numBlocks = 0)
    {
        const auto frames = buffer.getNumSamples();

        for (int block = 0; block < (numBlocks > 0 ? numBlocks : blocksPerRun * blockSize / frames); ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, input.channels[channel].data(), frames);

            process (buffer);
        }
    }

    void play (ThudmeshAudioProcessor& processor, int numBlocks = 0)
    {
        play ([&] (auto& block) { processor.processBlock (block, midi); }, numBlocks);
    }

    Audio input;
    juce::AudioBuffer<float> buffer;

private:
    juce::MidiBuffer midi;
};

inline ThudmeshAudioProcessor& prepared (Patch patch)
{
    patch.render (silence (0));
    return patch.processor;
}
} // namespace Thudmesh
