/*
 * Seven stereo effects that overwrite the left and right buffers in place. A constructor turns
 * knob values into coefficients, and process does the work frame by frame. Phaser, Flanger and
 * Chorus pass a tick function to Lfo::sweep, which calls it for both channels of each frame; the
 * delay effects keep their past in Line. Apart from SoftClip, the effects carry state from one
 * call to the next, so blocks must be given in playing order.
 */
#pragma once

#include "benchmarks/BareLoops.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// The swept and reverberating utilities written out plainly, each on its own: what their modules are measured
// against. Whatever a sweep moves is worked out again in every frame; whatever only the knobs set, once.

namespace Thudmesh::Bare
{
inline constexpr double twoPi = 2 * std::numbers::pi;

/** A circular buffer that is read before it is written. */
class Line
{
public:
    // Starts silent. read needs at least 3 cells, or its upper limit would fall below its lower
    // one.
    explicit Line (std::size_t length) : cells (length) {}

    /** Linear interpolation between the two cells around `delay` frames ago, held to 1 .. length - 2. */
    float read (double delay) const noexcept { return at (std::clamp (delay, 1.0, (double) cells.size() - 2)); }

    /** The same for any delay from 0 to the length. */
    float at (double delay) const noexcept
    {
        // With 10 cells, writeIndex 2 and a delay of 3.25, the position is -1.25, wrapped to 8.75:
        // a quarter of cell 8 and three quarters of cell 9. As reading comes before writing, a
        // delay of 1 is the newest sample, and 0 lands on the oldest, the cell about to be
        // overwritten.
        auto position = (double) writeIndex - delay;
        position += position < 0 ? (double) cells.size() : 0;

        const auto cell = (std::size_t) position;
        const auto fraction = (float) (position - (double) cell);
        // The cell after the last is the first.
        return (1 - fraction) * cells[cell] + fraction * cells[cell + 1 == cells.size() ? 0 : cell + 1];
    }

    void write (float x) noexcept
    {
        cells[writeIndex] = x;
        writeIndex = writeIndex + 1 == cells.size() ? 0 : writeIndex + 1;
    }

private:
    std::vector<float> cells;
    std::size_t writeIndex = 0;
};

/** A sine LFO whose right channel runs a quarter of a cycle ahead. */
struct Lfo
{
    // Taking off the whole cycles before the change to float keeps the angle small and precise.
    // Phase 0.9 with offset 0.25 gives 1.15, which becomes 0.15.
    float at (double offset) const noexcept
    {
        const auto position = phase + offset;
        return std::sin ((float) twoPi * (float) (position - std::floor (position)));
    }

    void advance() noexcept
    {
        // One subtraction is enough as long as the LFO moves less than a cycle in a frame.
        phase += cyclesPerFrame;
        phase -= phase >= 1 ? 1 : 0;
    }

    /** Gives every frame of both channels to `tick (channel, x, sweep)`, then moves on. */
    template <typename Tick>
    void sweep (float* left, float* right, int numFrames, Tick tick) noexcept
    {
        // Both channels of a frame use the same phase, so the LFO moves on only after the right
        // one.
        for (int i = 0; i < numFrames; ++i)
        {
            left[i] = tick (std::size_t { 0 }, left[i], at (0));
            right[i] = tick (std::size_t { 1 }, right[i], at (0.25));
            advance();
        }
    }

    double cyclesPerFrame, phase = 0;
};

/** The Distortion's soft clip: a tangent of the driven and biased input, less that of the bias, blended in. */
class SoftClip
{
public:
    // The tangent of the bias alone is what silence would come out as; subtracting it keeps
    // silence at zero.
    SoftClip (float driveGain, float bias, float mixPercent)
        : drive (driveGain), bias (bias), shapedBias (std::tanh (bias)), mix (mixPercent / 100)
    {}

    // Each output depends on its own input sample alone, so there is no state to keep.
    void process (float* left, float* right, int numFrames) const noexcept
    {
        for (auto* channel : { left, right })
            for (int i = 0; i < numFrames; ++i)
                channel[i] = (1 - mix) * channel[i] + mix * (std::tanh (drive * channel[i] + bias) - shapedBias);
    }

private:
    float drive, bias, shapedBias, mix;
};

/** Four allpass sections that a sine sweeps from 125 Hz to 2 kHz, fed back round them. */
class Phaser
{
public:
    Phaser (float rateHz, float depthPercent, float feedbackPercent, float mixPercent)
        : lfo { rateHz / rate }, depth (depthPercent / 100), feedback (feedbackPercent / 100), mix (mixPercent / 100)
    {}

    void process (float* left, float* right, int numFrames) noexcept
    {
        lfo.sweep (left, right, numFrames,
                   [this] (std::size_t channel, float x, float sweep) { return tick (channels[channel], x, sweep); });
    }

private:
    // The last two inputs and outputs of each section, and the output of the chain that is fed
    // back.
    struct Channel
    {
        std::array<double, 4> x1 {}, x2 {}, y1 {}, y2 {};
        float last = 0;
    };

    float tick (Channel& state, float x, float sweep) const noexcept
    {
        // At full depth the sweep covers two octaves either way, 500 / 4 = 125 Hz to 500 * 4 =
        // 2000 Hz. At 60 % it is 2^1.2, or about 218 to 1149 Hz. The clamp does not cut in at
        // depths up to 100 %.
        const auto hz = std::clamp (500 * std::exp2 (2 * depth * sweep), 100.0f, 8000.0f);
        const auto w = twoPi * hz / rate;
        // The usual second-order allpass with a Q of 0.7, since 2 * 0.7 = 1.4. Its numerator is
        // its denominator reversed, so two coefficients do for the whole filter.
        const auto alpha = std::sin (w) / 1.4, a0 = 1 + alpha;
        const auto b0 = (1 - alpha) / a0, b1 = -2 * std::cos (w) / a0;

        // The feedback is the chain's output from the frame before, as that of this frame is not
        // known yet.
        double u = x + feedback * state.last;

        // Each section's output is the next one's input. Older values are shifted along before the
        // new ones replace them.
        for (std::size_t k = 0; k < 4; ++k)
        {
            const auto y = b0 * u + b1 * state.x1[k] + state.x2[k] - b1 * state.y1[k] - b0 * state.y2[k];
            state.x2[k] = state.x1[k];
            state.x1[k] = u;
            state.y2[k] = state.y1[k];
            state.y1[k] = y;
            u = y;
        }

        // Kept before mixing, so the dry signal does not go round the feedback.
        state.last = (float) u;
        return (1 - mix) * x + mix * state.last;
    }

    Lfo lfo;
    float depth, feedback, mix;
    std::array<Channel, 2> channels;
};

/** A line of 1 to 10 ms that a sine sweeps, fed back into itself. */
class Flanger
{
public:
    Flanger (float rateHz, float depthPercent, float feedbackPercent, float mixPercent)
        : lfo { rateHz / rate }, depth (depthPercent / 100), feedback (feedbackPercent / 100), mix (mixPercent / 100)
    {}

    void process (float* left, float* right, int numFrames) noexcept
    {
        lfo.sweep (left, right, numFrames,
                   [this] (std::size_t channel, float x, float sweep) { return tick (lines[channel], x, sweep); });
    }

private:
    float tick (Line& line, float x, float sweep) const noexcept
    {
        // The sine is moved from -1 .. 1 to 0 .. 1, so the delay runs from 1 ms up to 1 + 9 *
        // depth. At 70 % depth that is 1 to 7.3 ms.
        const auto delayMs = depth * (0.5f * sweep + 0.5f) * 9 + 1;
        const auto delayed = line.read (delayMs * rate / 1000);
        // Written after the read, because the delayed sample is part of what goes in.
        line.write (x + feedback * delayed);
        return (1 - mix) * x + mix * delayed;
    }

    Lfo lfo;
    float depth, feedback, mix;
    // 20 ms of room, twice the longest delay, so the limit in Line::read does not flatten the
    // sweep.
    std::array<Line, 2> lines { Line ((std::size_t) (rate * 0.02) + 4), Line ((std::size_t) (rate * 0.02) + 4) };
};

/** A line of 4 to 20 ms that a sine sweeps. */
class Chorus
{
public:
    Chorus (float rateHz, float depthPercent, float mixPercent)
        : lfo { rateHz / rate }, depth (depthPercent / 100), mix (mixPercent / 100)
    {}

    void process (float* left, float* right, int numFrames) noexcept
    {
        lfo.sweep (left, right, numFrames,
                   [this] (std::size_t channel, float x, float sweep) { return tick (lines[channel], x, sweep); });
    }

private:
    float tick (Line& line, float x, float sweep) const noexcept
    {
        // Swings around 12 ms by up to 8 ms: at 60 % depth from 7.2 to 16.8 ms.
        const auto delayed = line.read ((depth * sweep * 8 + 12) * rate / 1000);
        // The input goes in without the delayed signal, so there is no feedback.
        line.write (x);
        return (1 - mix) * x + mix * delayed;
    }

    Lfo lfo;
    float depth, mix;
    // 50 ms of room for a delay of at most 20 ms.
    std::array<Line, 2> lines { Line ((std::size_t) (rate * 0.05) + 4), Line ((std::size_t) (rate * 0.05) + 4) };
};

/** Copies of the mono sum, spread evenly in pitch and from left to right, each transposed by two taps that move
    through a line of its own half a line apart.
*/
class Detuner
{
public:
    Detuner (int numVoices, float spreadCents, float widthPercent)
    {
        // Places run symmetrically round zero. Five voices at 15 cents and 60 % width have places
        // -2 to 2, so they are transposed by -0.3 to 0.3 semitones and panned from -0.6 to 0.6.
        const auto centre = (float) (numVoices - 1) / 2;

        for (int k = 0; k < numVoices; ++k)
        {
            // Panning only turns down the far side: a pan of 0.6 gives the left a gain of 0.4 and
            // leaves the right at 1.
            const auto place = (float) k - centre, pan = place / centre * widthPercent / 100;
            const auto semitones = place * spreadCents / 100;
            voices.push_back (
                { semitones, std::exp2 (semitones / 12), 1 - std::max (pan, 0.0f), 1 + std::min (pan, 0.0f) });
        }

        // Detuned copies add up roughly by power, so dividing by the root of their number keeps
        // the loudness about level; for five it is 0.447.
        level = 1 / std::sqrt ((float) numVoices);
    }

    void process (float* left, float* right, int numFrames) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
        {
            // Both inputs are read before either output is written, which working in place needs.
            const auto mono = (left[i] + right[i]) / 2;
            float sumLeft = 0, sumRight = 0;

            for (auto& voice : voices)
            {
                const auto y = voice.process (mono);
                sumLeft += voice.leftGain * y;
                sumRight += voice.rightGain * y;
            }

            left[i] = sumLeft * level;
            right[i] = sumRight * level;
        }
    }

private:
    struct Voice
    {
        float process (float x) noexcept
        {
            const auto window = (double) length - 2;
            auto y = x;

            // A voice with almost no transposition, such as the middle one of five, passes its
            // input through. Its taps would stand nearly still and only add a delayed copy.
            if (std::abs (semitones) >= 0.02f)
            {
                // A triangle: the first tap is silent at either end of the window and alone in its
                // middle, and the second has the rest. With t = 0.25 each has half. A tap is
                // therefore silent whenever it jumps.
                const auto t = (float) std::clamp (tapDelay1 / window, 0.0, 1.0), weight = 1 - std::abs (1 - 2 * t);
                y = (1 - weight) * line.at (tapDelay2) + weight * line.at (tapDelay1);
            }

            // A ratio above 1 shortens the delay a little in each frame, so the line is read
            // faster than it is written and the pitch rises. A tap that leaves the window
            // re-enters at the other end.
            for (auto* tap : { &tapDelay1, &tapDelay2 })
            {
                *tap += 1 - ratio;
                *tap += *tap < 0 ? window : *tap >= window ? -window : 0;
            }

            line.write (x);
            return y;
        }

        // The constructor fills these four by position, so their order matters.
        float semitones, ratio, leftGain, rightGain;
        static constexpr std::size_t length = (std::size_t) (rate * 0.1) + 4;
        Line line { length };
        // Half a window from the first tap. Both move by the same step, so the distance lasts.
        double tapDelay1 = 0, tapDelay2 = (length - 2) / 2.0;
    };

    std::vector<Voice> voices;
    float level;
};

/** Pre-delay, two allpass diffusers a side, four drifting lines that a Householder reflection mixes, and the tone
    filters on the two taps that are heard. The knobs are those of a new module.
*/
class AdvancedReverb
{
public:
    // mode is an index into the four rooms and is not checked. The reference stays valid because
    // the table is static.
    explicit AdvancedReverb (int mode) : room (rooms[(std::size_t) mode])
    {
        constexpr double size = 0.5, depth = 0.3, widestSwingMs = 6;
        const auto framesPerMs = rate / 1000;

        // At half size the factor is 1.5 * 0.5 + 0.5 = 1.25, so the 17 ms line of the first room
        // becomes 21.25 ms.
        for (std::size_t k = 0; k < 4; ++k)
            delays[k] = (1.5 * size + 0.5) * room.delaysMs[k] * framesPerMs;

        // 6 ms * 0.3 = 1.8 ms either way, in frames.
        swing = widestSwingMs * depth * framesPerMs;
        lfo.cyclesPerFrame = room.driftHz / rate;
    }

    void process (float* left, float* right, int numFrames) noexcept
    {
        constexpr float feedback = 0.5f * 0.76f + 0.2f, width = 1, mix = 0.35f;

        for (int i = 0; i < numFrames; ++i)
        {
            // Reading one frame back before writing makes the pre-delay a single frame.
            const auto pre = preDelay.read (1);
            preDelay.write ((left[i] + right[i]) / 2);

            // The first diffuser works on the mono sum; the second differs slightly between the
            // sides, 1500 against 1530 Hz, which sets left and right apart.
            const auto common = allpass (diffusers[0], pre, common700);
            const std::array diffused { allpass (diffusers[1], common, left1500),
                                        allpass (diffusers[2], common, right1530) };

            // The four lines drift a quarter of a cycle apart, so they do not all lengthen at
            // once. One sine and one cosine yield all four.
            const auto angle = (float) twoPi * (float) lfo.phase;
            const auto sine = std::sin (angle), cosine = std::cos (angle);
            const std::array drift { sine, cosine, -sine, -cosine };
            lfo.advance();

            std::array<float, 4> taps;

            // No line is read less than 1 ms back. The longest, 127 * 1.25 + 1.8 = 160.55 ms, fits
            // well within a third of a second.
            for (std::size_t k = 0; k < 4; ++k)
                taps[k] = lines[k].read (std::max (delays[k] + swing * drift[k], rate / 1000));

            // Taking half the sum from each tap is the reflection. Taps of 1, 0, 0, 0 become 0.5
            // and three times -0.5, whose squares still add up to 1, so the mixing itself neither
            // adds nor loses energy and the feedback sets the decay.
            const auto halfSum = (taps[0] + taps[1] + taps[2] + taps[3]) / 2;

            // Even lines take the left diffuser and odd lines the right. The low-pass sits inside
            // the loop, so the highs fade a little more with every pass.
            for (std::size_t k = 0; k < 4; ++k)
            {
                damping[k] =
                    (1 - dampingPole) * (feedback * (taps[k] - halfSum) + diffused[k % 2]) + dampingPole * damping[k];
                lines[k].write (damping[k]);
            }

            const auto mid = (taps[2] + taps[3]) / 2;
            const std::array heard { mid + (taps[2] - mid) * width, mid + (taps[3] - mid) * width };
            float* const outputs[] = { left, right };

            for (std::size_t c = 0; c < 2; ++c)
            {
                // The high-pass is the signal less its own low-passed copy; a second low-pass then
                // takes off the top.
                highpassState[c] = (1 - highpassPole) * heard[c] + highpassPole * highpassState[c];
                const auto high = heard[c] - highpassState[c];
                lowpassState[c] = (1 - lowpassPole) * high + lowpassPole * lowpassState[c];
                // outputs[c][i] still holds the dry input here, so it is blended in as it is
                // replaced.
                outputs[c][i] = lowpassState[c] * mix + (1 - mix) * outputs[c][i];
            }
        }
    }

private:
    struct Room
    {
        std::array<double, 4> delaysMs;
        double driftHz;
    };

    static constexpr std::array<Room, 4> rooms { {
        { { 17, 23, 29, 31 }, 0.6 },
        { { 31, 37, 43, 47 }, 0.45 },
        { { 53, 61, 71, 79 }, 0.3 },
        { { 83, 97, 113, 127 }, 0.2 },
    } };

    // The same second-order allpass as in Phaser, but at a fixed frequency, so its coefficients
    // are worked out once.
    struct Allpass
    {
        explicit Allpass (double hz)
        {
            const auto w = twoPi * hz / rate, alpha = std::sin (w) / (2 * 0.7), a0 = 1 + alpha;
            b0 = (1 - alpha) / a0;
            b1 = -2 * std::cos (w) / a0;
        }

        double b0, b1;
    };

    struct Diffuser
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    static float allpass (Diffuser& state, float x, const Allpass& c) noexcept
    {
        const auto y = c.b0 * x + c.b1 * state.x1 + state.x2 - c.b1 * state.y1 - c.b0 * state.y2;
        // The new state is built in full from the old before it is assigned, so x1 and y1 move
        // along correctly.
        state = { x, state.x1, y, state.y1 };
        return (float) y;
    }

    // The share of its last output that a one-pole filter keeps in each frame; the lower the
    // frequency, the nearer to 1. The clamp holds the frequency above zero and below half the
    // rate.
    static float onePole (double hz) noexcept
    {
        return (float) std::exp (-twoPi * std::clamp (hz / rate, 0.0001, 0.49));
    }

    const Room& room;
    const Allpass common700 { 700 }, left1500 { 1500 }, right1530 { 1530 };
    const float dampingPole = onePole (6500), highpassPole = onePole (100), lowpassPole = onePole (12000);
    std::array<double, 4> delays;
    double swing;
    // Stands still until the constructor sets the drift of the room.
    Lfo lfo { 0 };

    // A third of a second, in frames, with a few cells to spare.
    static constexpr auto lineLength = (std::size_t) (rate / 3) + 4;
    Line preDelay { lineLength };
    std::array<Line, 4> lines { Line (lineLength), Line (lineLength), Line (lineLength), Line (lineLength) };
    std::array<Diffuser, 3> diffusers {};
    std::array<float, 4> damping {};
    std::array<float, 2> highpassState {}, lowpassState {};
};

/** The framework's reverb as a Hall: room and damping from the knobs, mix as its wet and dry levels. */
class HallReverb
{
public:
    HallReverb()
    {
        reverb.setSampleRate (rate);
        // Wet and dry add up to 1, as a mix of 35 % would have it. Parameters not named here keep
        // the framework's defaults.
        reverb.setParameters ({ .roomSize = 0.5f, .damping = 0.5f, .wetLevel = 0.35f, .dryLevel = 0.65f });
    }

    void process (float* left, float* right, int numFrames) noexcept { reverb.processStereo (left, right, numFrames); }

private:
    juce::Reverb reverb;
};
} // namespace Thudmesh::Bare
