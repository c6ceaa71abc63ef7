/*
 * Plays one fixed block of stereo noise over and over through a callback or a processor, cut into
 * smaller blocks on request.
 */
#pragma once

#include "tests/support/Patch.h"

namespace Thudmesh
{
inline constexpr int blockSize = 512;
inline constexpr int blocksPerRun = 16;

/** Feeds the same noise to anything that processes a block, in blocks of `framesPerBlock`: the same frames in all. */
class Player
{
public:
    explicit Player (int framesPerBlock = blockSize) : frames (framesPerBlock), buffer (2, framesPerBlock) {}

    template <typename Process>
    void play (Process&& process, int numBlocks = blocksPerRun)
    {
        // The block size must divide 512 evenly: with 64 there are 8 cuts, so 16 blocks become 128
        // calls of 64 frames.
        const auto cuts = blockSize / frames;

        for (int block = 0; block < numBlocks * cuts; ++block)
        {
            // Copied afresh before each call, since the callback may overwrite the buffer in
            // place.
            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom (channel, 0, input.channels[channel].data() + block % cuts * frames, frames);

            process (buffer);
        }
    }

    void play (ThudmeshAudioProcessor& processor, int numBlocks = blocksPerRun)
    {
        play ([&] (auto& block) { processor.processBlock (block, midi); }, numBlocks);
    }

    const int frames;
    Audio input { noise (0.3f, blockSize, 1), noise (0.3f, blockSize, 2) };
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
