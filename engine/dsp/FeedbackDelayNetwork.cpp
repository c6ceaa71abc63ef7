/*
 * Builds a stereo reverb tail from a mono input. `make` turns percentages and milliseconds into
 * gains and frames, `driftOverRun` then gives each frame of a run its place in the slow sweep, and
 * `process` takes those frames one by one. There the input passes a pre-delay and allpass
 * diffusers into four delay lines, whose outputs are mixed, damped and fed back into the same
 * lines.
 */
#include "engine/dsp/FeedbackDelayNetwork.h"

namespace Thudmesh
{

namespace
{
// The longest delay has to fit: a Space line of 127 ms at twice its size, plus a swing of 6 ms,
// makes 260 ms of these 333 ms.
constexpr double lineSeconds = 1.0 / 3.0;
constexpr float diffuserQ = 0.7f;
constexpr float dampingHz = 6500.0f;
constexpr float widestSwingMs = 6.0f;
constexpr float smallestScale = 0.5f, largestScale = 2.0f;
constexpr float weakestFeedback = 0.2f, strongestFeedback = 0.96f;

struct Room
{
    std::array<float, FeedbackDelayNetwork::numLines> delaysMs; // primes, so that echoes rarely coincide
    double driftHz;
};

// Indexed by the mode's value, so the rows keep the order of `AdvReverbMode`.
constexpr std::array<Room, numChoices<AdvReverbMode>> rooms { {
    { { 17.0f, 23.0f, 29.0f, 31.0f }, 0.6 },   // Chamber
    { { 31.0f, 37.0f, 43.0f, 47.0f }, 0.45 },  // Room
    { { 53.0f, 61.0f, 71.0f, 79.0f }, 0.3 },   // Hall
    { { 83.0f, 97.0f, 113.0f, 127.0f }, 0.2 }, // Space
} };
} // namespace

FeedbackDelayNetwork::Coefficients FeedbackDelayNetwork::Coefficients::make (AdvReverbMode mode, float sizePercent,
                                                                             float decayPercent, float depthPercent,
                                                                             float preDelayMs,
                                                                             double sampleRate) noexcept
{
    const auto& room = rooms[(std::size_t) mode];
    const auto scale = crossfade (smallestScale, largestScale, fromPercent (sizePercent));
    const auto frames = [sampleRate] (float milliseconds) { return (float) msToFrames (milliseconds, sampleRate); };

    Coefficients c { .swing = frames (widestSwingMs * fromPercent (depthPercent)),
                     .shortestDelay = std::max (frames (1.0f), 1.0f),
                     .preDelay = frames (preDelayMs),
                     .feedback = crossfade (weakestFeedback, strongestFeedback, fromPercent (decayPercent)),
                     .driftCyclesPerFrame = room.driftHz / sampleRate };

    // Size scales the lines but not the swing: the first Chamber line runs from 8.5 ms at 0
    // percent to 34 ms at 100.
    std::ranges::transform (room.delaysMs, c.delays.begin(),
                            [&] (float milliseconds) { return frames (scale * milliseconds); });
    return c;
}

FeedbackDelayNetwork::FeedbackDelayNetwork (Arena& arena, double sampleRate)
    : commonAllpass (computeAllpassCoefficients (700.0f, diffuserQ, sampleRate)),
      sideAllpasses (computeAllpassCoefficients (Stereo { 1500.0f, 1530.0f }, diffuserQ, sampleRate)),
      dampingLowpass (OnePoleCoefficients::make (dampingHz, sampleRate)), preDelayLine (arena, sampleRate, lineSeconds),
      fdnLines (arena, sampleRate, lineSeconds)
{}

void FeedbackDelayNetwork::reset() noexcept
{
    preDelayLine.reset();
    fdnLines.reset();
    commonDiffuser = {};
    sideDiffusers = {};
    damping = {};
    drift.reset();
}

void FeedbackDelayNetwork::driftOverRun (std::span<Stereo> drifts, const Coefficients& c) noexcept
{
    // The lines drift a quarter of a cycle apart. The library's own sines: the lines' delays follow them so closely
    // that a rounding of theirs is heard.
    for (auto& sweep : drifts)
    {
        sweep = { drift.sine(), drift.sine (0.25f) };
        drift.advance (c.driftCyclesPerFrame);
    }
}

Stereo FeedbackDelayNetwork::process (float mono, const Coefficients& c, Stereo drift) noexcept
{
    const auto diffused = diffuse (preDelayLine.read (c.preDelay));
    // A NaN that entered here would go round the feedback loop for good.
    preDelayLine.write (finiteOrZero (mono));

    const auto sine = drift.left, cosine = drift.right;
    const std::array sweep { sine, cosine, -sine, -cosine };

    std::array<float, numLines> taps, inputs;

    // At full depth the shortest line swings down to 8.5 - 6 = 2.5 ms, still above the floor of 1
    // ms.
    for (std::size_t k = 0; k < numLines; ++k)
        taps[k] = fdnLines.readLine (k, std::max (c.delays[k] + c.swing * sweep[k], c.shortestDelay));

    // A Householder reflection mixes every line into every other without changing the energy.
    const auto halfSum = 0.5f * (taps[0] + taps[1] + taps[2] + taps[3]);

    // A lone tap of 1 gives a half sum of 0.5 and returns as 0.5, -0.5, -0.5, -0.5, whose squares
    // still add up to 1. The decay therefore comes from the feedback, at most 0.96, and the
    // lowpass, which takes more off the highs on each pass. Even lines take the left diffused
    // channel, odd lines the right.
    for (std::size_t k = 0; k < numLines; ++k)
        inputs[k] = processOnePoleLowpass (damping[k], c.feedback * (taps[k] - halfSum) + diffused[k % numChannels],
                                           dampingLowpass);

    fdnLines.write (inputs);

    return { taps[2], taps[3] };
}

Stereo FeedbackDelayNetwork::diffuse (float x) noexcept
{
    // The second stage is tuned 30 Hz apart left and right, which makes two differing channels out
    // of one.
    const auto common = processBiquadDf1 (commonDiffuser, x, commonAllpass);
    return processBiquadDf1 (sideDiffusers, Stereo::both (common), sideAllpasses);
}

} // namespace Thudmesh
