/*
 * Keeps past sound in buffers and plays it back later: as an echo with feedback, as a plain shift
 * or backwards. The constructors take the buffers from the setup's arena at the longest time
 * allowed, so a new setting only changes where they are read or how much of them is used. update
 * turns times into frames and has to run before process. The three modules share no state.
 */
#pragma once

#include "engine/dsp/DelayLine.h"
#include "engine/modules/Module.h"
#include "engine/modules/TempoSync.h"

namespace Thudmesh
{

/** An echo with feedback. A synced time that is longer than the line plays at the line's length. */
class DelayModule final : public Module
{
public:
    explicit DelayModule (const ModuleSetup& setup)
        : Module (setup), delayLine (makeArray<DelayLineState, numChannels> (setup.arena, sampleRate, longestSeconds))
    {}

    void update() noexcept override
    {
        const auto milliseconds =
            readTimeMs (slot, { Param::utilDelaySync, Param::utilDelayDivision, Param::utilDelayTime });

        // Stays fractional: 10.01 ms at 48000 Hz is 480.48 frames.
        delay = (float) msToFrames (milliseconds, sampleRate);
        feedback = fromPercent (slot.modulated (Param::utilDelayFeedback));
        mix = fromPercent (slot.modulated (Param::utilDelayMix));
    }

    Stereo process (Stereo x) noexcept override
    {
        // The echo is read before the write because it is part of what gets written. With a
        // feedback of 0.5 the repeats of one click come at 1, 0.5, 0.25 and so on, before the mix.
        const Stereo echo { delayLine[0].read (delay, 0.0f), delayLine[1].read (delay, 0.0f) };
        write (delayLine, x + feedback * echo);
        return crossfade (x, echo, mix);
    }

    void reset() noexcept override { resetEach (delayLine); }

private:
    static constexpr double longestSeconds = 2.5;

    float delay = 0.0f, feedback = 0.0f, mix = 0.0f;
    PerChannel<DelayLineState> delayLine;
};

/** Shifts each channel by a whole number of frames. */
class SampleDelayModule final : public Module
{
public:
    explicit SampleDelayModule (const ModuleSetup& setup)
        : Module (setup),
          sampleDelayLine (makeArray<DelayLineState, numChannels> (setup.arena, sampleRate, longestSeconds, spareCells))
    {}

    void update() noexcept override
    {
        // Rounds to the nearest frame: 1 ms at 44100 Hz is 44.1 frames and becomes 44.
        const auto frames = [this] (Param time)
        { return (int) std::lround (msToFrames (slot.modulated (time), sampleRate)); };

        leftDelay = frames (Param::utilSampleDelayL);
        // While linked, the right time is not read at all and keeps its value for when the link is
        // opened.
        rightDelay = slot.isOn (Param::utilSampleDelayLink) ? leftDelay : frames (Param::utilSampleDelayR);
    }

    Stereo process (Stereo x) noexcept override
    {
        // Written before the taps are read, so that the newest frame is within their reach. A
        // delay of 0 asks for tap 1.
        write (sampleDelayLine, x);
        return { sampleDelayLine[0].tap (leftDelay + 1), sampleDelayLine[1].tap (rightDelay + 1) };
    }

    void reset() noexcept override { resetEach (sampleDelayLine); }

private:
    static constexpr double longestSeconds = 0.5;
    static constexpr int spareCells = 8;

    int leftDelay = 0, rightDelay = 0;
    PerChannel<DelayLineState> sampleDelayLine;
};

/** Records one window while it plays the one before backwards. */
class ReverserModule final : public Module
{
public:
    explicit ReverserModule (const ModuleSetup& setup)
        : Module (setup), capacity (framesIn (longestSeconds, sampleRate) + spareCells),
          recording { setup.arena.take<Stereo> ((std::size_t) capacity).data() }, playing {
              setup.arena.take<Stereo> ((std::size_t) capacity).data()
          }
    {}

    void update() noexcept override
    {
        const auto milliseconds =
            readTimeMs (slot, { Param::utilReverserSync, Param::utilReverserDivision, Param::utilReverserWindow });

        // The lower limit keeps window - 1 a valid index, the upper one keeps the writes inside
        // the buffer.
        window = (int) limit (msToFrames (milliseconds, sampleRate), 2.0, (double) capacity);
        mix = fromPercent (slot.modulated (Param::utilReverserMix));
    }

    Stereo process (Stereo x) noexcept override
    {
        // The window can shrink while a take is under way. At position 900 with a new window of
        // 500, the frame goes to index 499 and the takes change places at the end of this call.
        const auto index = std::min (position, window - 1);
        const auto mirrored = window - 1 - index;
        // In a window of 4, position 0 plays frame 3 and position 3 plays frame 0. If the last
        // take holds only 2 frames because the window has grown, the first two positions are
        // silent.
        const auto reversed = mirrored < playing.length ? playing.frames[mirrored] : Stereo {};

        recording.frames[index] = x;
        recording.length = std::max (recording.length, index + 1);

        if (++position >= window)
        {
            position = 0;
            // Swaps pointers and lengths, so no frames are copied on the audio thread.
            std::swap (recording, playing);
        }

        return crossfade (x, reversed, mix);
    }

    // With both lengths at 0, the first window after a reset plays silence on its wet side.
    void reset() noexcept override { position = recording.length = playing.length = 0; }

private:
    static constexpr double longestSeconds = 2.05;
    static constexpr int spareCells = 8;

    struct Take
    {
        Stereo* frames;
        int length = 0; // what lies beyond counts as silence, so a reset has nothing to erase
    };

    // Has to stay declared above the takes: members are initialised in the order of declaration,
    // and both takes are sized by it.
    const int capacity;
    Take recording, playing;
    int window = 2, position = 0;
    float mix = 0.0f;
};

} // namespace Thudmesh
