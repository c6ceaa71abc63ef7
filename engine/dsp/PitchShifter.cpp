/*
 * Changes pitch by letting a read point drift through a buffer of recent input and jumping it back
 * by about a window before it runs out. Each frame is written first, then analysed, then read. A
 * decimated mono copy of the input serves the waveform search, and a parallel line records how
 * long ago the last transient came. These decide where a jump lands and whether it has to wait,
 * while the old and new read points are crossfaded. All of it shares one state, so frames must
 * arrive in order.
 */
#include "engine/dsp/PitchShifter.h"

#include <limits>
#include <utility>

namespace Thudmesh
{

namespace
{
constexpr double bufferSeconds = 0.35;
constexpr int spareCells = 8;
constexpr int decimation = 8;

// In analysis samples
constexpr int shortestMatch = 96, longestMatch = 192;
constexpr int narrowestReach = 24, widestReach = 192;

constexpr double holdSeconds = 0.02;  // no splice for this long after a transient has been played
constexpr double edgeFrames = 8.0;    // this close to an end of the buffer a splice cannot wait
constexpr double startUpDelay = 16.0; // the least delay until the buffer holds enough for a search

/** A transient lasts while a fast envelope is `factor` times a slow one. */
struct TransientRule
{
    float fastStep, slowStep, factor;
};

constexpr TransientRule atInput { 0.25f, 0.01f, 2.0f };       // for each analysis sample
constexpr TransientRule atReadPoint { 0.01f, 0.0006f, 1.8f }; // for each frame

// Both envelopes advance on every call, so it has to run once per sample of its rate. The noise
// floor keeps silence from counting: with both envelopes at 0 the test is 0 > 0.0001. A step from
// silence to level 1 at the input gives 0.25 > 2 * 0.01 + 0.0001, a transient.
bool detectTransient (float level, float& fast, float& slow, TransientRule rule) noexcept
{
    constexpr float noiseFloor = 0.0001f;

    fast = finiteOrZero (fast + (level - fast) * rule.fastStep);
    slow = finiteOrZero (slow + (level - slow) * rule.slowStep);
    return fast > rule.factor * slow + noiseFloor;
}

float readShifterBuffer (const DelayLineState& buffer, double delay) noexcept
{
    // The frame's input is already in the line, so a delay of 0 is one write old.
    return buffer.read (delay + 1.0, 1.0, 1);
}

int toAnalysisAge (double delay) noexcept
{
    return static_cast<int> (delay / decimation);
}

/** Lays the cells from `firstAge` on out in a row, the newest first. */
template <std::size_t count>
std::array<float, count> unroll (const DelayLineState& line, int firstAge) noexcept
{
    std::array<float, count> cells;
    auto age = firstAge % line.size();

    for (auto& cell : cells)
    {
        cell = line.tap (age);
        age = age + 1 < line.size() ? age + 1 : 0;
    }

    return cells;
}
} // namespace

// For 50 ms at 48 kHz the length is 2400 frames, matchLength 1440 / 8 = 180, minDelay 8 * 180 + 4
// = 1444 and searchReach 1080 / 8 = 135.
PitchShifter::Window PitchShifter::Window::make (float milliseconds, double sampleRate) noexcept
{
    constexpr double matchShare = 0.6, searchShare = 0.45; // of the window

    const auto length = milliseconds * 0.001 * sampleRate;
    const auto matchLength = limit (toAnalysisAge (matchShare * length), shortestMatch, longestMatch);

    return { .length = length,
             .minDelay = decimation * matchLength + 4.0,
             .matchLength = matchLength,
             .searchReach = limit (toAnalysisAge (searchShare * length), narrowestReach, widestReach) };
}

PitchShifter::PitchShifter (Arena& arena, double sampleRate)
    : buffers (makeArray<DelayLineState, numChannels> (arena, sampleRate, bufferSeconds, spareCells)),
      analysis (arena, sampleRate / decimation, bufferSeconds, spareCells + 1),
      transientRecency (arena, sampleRate / decimation, bufferSeconds, spareCells + 1),
      holdFrames (static_cast<int> (sampleRate * holdSeconds))
{}

void PitchShifter::resetPitchShifter() noexcept
{
    for (auto* line : { &buffers[0], &buffers[1], &analysis, &transientRecency })
        line->reset();

    state = {};
}

Stereo PitchShifter::processPitchShifter (Stereo input, float targetRatio, float smoothing,
                                          const Window& window) noexcept
{
    write (buffers, input);
    // Counted before the analysis, which closes a block when the count reaches a multiple of 8.
    ++state.sampleCount;

    analyse (input.mid());
    guardReadPoint();

    state.ratio += (targetRatio - state.ratio) * smoothing;
    // At ratio 2 the delay shrinks by one frame per frame; at 0.5 it grows by half a frame.
    moveReadPoints (1.0 - state.ratio);

    // A splice during a crossfade would overwrite the old read point while it is still heard.
    if (state.crossfadeCount == 0 && isSpliceDue (window))
    {
        const auto target = state.readDelay + (state.readDelay < window.minDelay ? window.length : -window.length);

        if (! mustSpliceWait (target))
            splice (target, window);
    }

    return finiteOrZero (readCrossfaded());
}

void PitchShifter::analyse (float mono) noexcept
{
    state.decimationSum += mono;

    if (state.sampleCount % decimation != 0)
        return;

    // The exchange empties the sum for the next block of eight.
    const auto mean = finiteOrZero (std::exchange (state.decimationSum, 0.0f) / decimation);
    const auto isTransient = detectTransient (std::abs (mean), state.analysisFast, state.analysisSlow, atInput);

    analysis.write (mean);
    // Counting down from the line's size makes size minus value the cells since the latest
    // transient. It stops at 0, which stands for none within the line's length.
    transientRecency.write (isTransient ? static_cast<float> (transientRecency.size())
                                        : std::max (transientRecency.tap (1) - 1.0f, 0.0f));
}

void PitchShifter::guardReadPoint() noexcept
{
    const auto level = std::abs (readShifterBuffer (buffers[0], state.readDelay));

    if (detectTransient (level, state.levelFast, state.levelSlow, atReadPoint))
        state.holdCount = holdFrames;

    state.holdCount = std::max (state.holdCount - 1, 0);
}

void PitchShifter::moveReadPoints (double drift) noexcept
{
    state.readDelay = withinBuffer (state.readDelay + drift);

    // The old read point drifts on at the same rate, so both sides of the crossfade have the same
    // pitch.
    if (state.crossfadeCount > 0)
        state.previousReadDelay = withinBuffer (state.previousReadDelay + drift);
}

// A ratio of exactly 1 never asks for a splice, since the delay then stands still.
bool PitchShifter::isSpliceDue (const Window& window) const noexcept
{
    const auto longestDelay = window.minDelay + window.length;

    if (state.ratio < 1.0f)
        return state.readDelay > longestDelay;

    // The delay starts at 64 frames, far below minDelay, so an upward shift would otherwise splice
    // at once into an empty buffer. With the 50 ms window at 48 kHz the lower limit holds for 8 *
    // (135 + 180) + 3844 = 6364 frames.
    const auto framesSearched = decimation * (window.searchReach + window.matchLength) + longestDelay;
    const auto isStartingUp = (double) state.sampleCount <= framesSearched;
    return state.ratio > 1.0f && state.readDelay < (isStartingUp ? startUpDelay : window.minDelay);
}

bool PitchShifter::mustSpliceWait (double target) const noexcept
{
    if (state.readDelay < edgeFrames || state.readDelay > buffers[0].size() - edgeFrames)
        return false;

    // The recency at the newer end of the jump tells how far back the last transient lies from
    // there. From delay 3900 to 1500 the ages are 487 and 187: a transient 120 cells before the
    // newer end is within the 300 crossed, so the jump waits.
    const auto newest = toAnalysisAge (std::min (target, state.readDelay));
    const auto oldest = toAnalysisAge (std::max (target, state.readDelay));
    const auto cellsSinceTransient = transientRecency.size() - static_cast<int> (transientRecency.tap (newest));

    return state.holdCount > 0 || cellsSinceTransient <= oldest - newest;
}

void PitchShifter::splice (double target, const Window& window) noexcept
{
    const auto centre = toAnalysisAge (target);
    // Only the correction is in whole cells, so the target keeps its finer position: centre 187
    // and best match 190 turn 1500 into 1524. The search must come before the exchange below,
    // because it compares against the current read delay.
    const auto landing = target + decimation * (findBestMatch (centre, window) - centre);
    state.previousReadDelay = std::exchange (state.readDelay, withinBuffer (landing));

    // The faster the old read point drifts, the sooner it has to be gone.
    constexpr double slowestDrift = 0.05, driftShare = 0.3, longestShare = 0.25; // the shares are of the window
    constexpr int fewestFrames = 32, mostFrames = 2048;

    const auto drift = std::max (std::abs (1.0 - state.ratio), slowestDrift);
    // At ratio 4 the drift is 3, so the fade takes 0.1 of the window, in which the old point moves
    // 0.3 of it. The floor on the drift avoids a division by zero at ratio 1.
    const auto frames = std::min (driftShare / drift, longestShare) * window.length;
    state.crossfadeCount = state.crossfadeLength = limit ((int) frames, fewestFrames, mostFrames);
}

/** The analysis age near `centre` whose waveform correlates best with that at the read point. */
int PitchShifter::findBestMatch (int centre, const Window& window) const noexcept
{
    // With centre 187, reach 135 and matchLength 180, the lower bound rises from 52 to 180.
    const auto first = std::max (centre - window.searchReach, window.matchLength);
    const auto last = std::min (centre + window.searchReach, toAnalysisAge (buffers[0].size() - edgeFrames));

    // All candidates advance together, and always as many: in this form the compiler vectorises the sums.
    constexpr std::size_t numCandidates = 2 * widestReach + 8;
    const auto playing = unroll<longestMatch> (analysis, toAnalysisAge (state.readDelay));
    // At most 2 * 192 + 1 ages are scored, so 392 candidates cover them; sums past the last age
    // are ignored.
    const auto candidates = unroll<numCandidates + longestMatch> (analysis, first);
    std::array<float, numCandidates> products {}, energies {};
    auto playingEnergy = 0.0f;

    for (std::size_t k = 0; k < (std::size_t) window.matchLength; ++k)
    {
        playingEnergy += playing[k] * playing[k];

        for (std::size_t c = 0; c < numCandidates; ++c)
        {
            products[c] += candidates[c + k] * playing[k];
            energies[c] += candidates[c + k] * candidates[c + k];
        }
    }

    auto best = centre;
    auto bestScore = std::numeric_limits<float>::lowest();

    for (auto age = first; age <= last; ++age)
    {
        const auto c = static_cast<std::size_t> (age - first);
        const auto norm = std::sqrt (energies[c] * playingEnergy);
        // Dividing by both energies compares shape, not loudness, so a loud passage does not win
        // by level alone. Near silence scores 0, and since only a higher score replaces the best,
        // ties go to the newest age.
        const auto score = norm > 1.0e-9f ? products[c] / norm : 0.0f;

        if (score > bestScore)
        {
            bestScore = score;
            best = age;
        }
    }

    return best;
}

Stereo PitchShifter::readCrossfaded() noexcept
{
    const auto readAt = [this] (double delay) {
        return Stereo { readShifterBuffer (buffers[0], delay), readShifterBuffer (buffers[1], delay) };
    };

    if (state.crossfadeCount == 0)
        return readAt (state.readDelay);

    // The count is read before it drops, so a fade of 600 starts at 600/600, wholly the old point,
    // and ends at 1/600.
    const auto remaining = static_cast<float> (state.crossfadeCount--) / (float) state.crossfadeLength;
    return crossfade (readAt (state.readDelay), readAt (state.previousReadDelay), remaining);
}

double PitchShifter::withinBuffer (double delay) const noexcept
{
    // The shifter's read adds 1 to the delay, so this limit keeps it at or below the size minus 1.
    return limit (delay, 0.0, buffers[0].size() - 2.0);
}

} // namespace Thudmesh
