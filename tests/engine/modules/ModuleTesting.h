#pragma once

#include "tests/support/Patch.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Thudmesh
{
inline constexpr int oneSecond = (int) testRate;

/** How far a one-pole smoother has come after its time constant. */
inline const double oneTimeConstant = 1.0 - std::exp (-1.0);

inline const SlotDisplay& displayOf (const Patch& patch)
{
    return patch.processor.engine.slotDisplay (0);
}

inline double toDb (double gain)
{
    return 20.0 * std::log10 (gain);
}

inline double fromDb (double decibels)
{
    return std::pow (10.0, decibels / 20.0);
}

inline std::span<const float> stretch (const std::vector<float>& signal, int start, int length)
{
    return std::span (signal).subspan ((size_t) start, (size_t) length);
}

inline std::span<const float> lastOf (const std::vector<float>& signal, int length)
{
    return std::span (signal).last ((size_t) length);
}

/** The frame of the first sample that is not 0, or the length. */
inline int firstSound (const std::vector<float>& signal)
{
    return (int) (std::ranges::find_if (signal, [] (float x) { return x != 0.0f; }) - signal.begin());
}

inline float largestDifference (std::span<const float> a, std::span<const float> b)
{
    std::vector<float> difference (a.size());
    std::ranges::transform (a, b, difference.begin(), std::minus());
    return peakOf (difference);
}

inline float largestStep (std::span<const float> signal)
{
    return largestDifference (signal.subspan (1), signal.first (signal.size() - 1));
}

/** Rises by `step` in each frame, from 0. Through a delay line, its value tells which frame was read. */
inline std::vector<float> ramp (float step, int numFrames)
{
    std::vector<float> signal ((size_t) numFrames);
    std::ranges::generate (signal, [step, frame = 0]() mutable { return step * (float) frame++; });
    return signal;
}

/** Of a single tone, from its rising zero crossings. */
inline double pitchOf (std::span<const float> signal)
{
    std::vector<double> crossings;

    for (size_t i = 1; i < signal.size(); ++i)
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f)
            crossings.push_back ((double) i - signal[i] / (signal[i] - signal[i - 1]));

    return crossings.size() < 2 ? 0.0
                                : (double) (crossings.size() - 1) * testRate / (crossings.back() - crossings.front());
}

/** The left channel's gain at one frequency, from a response that is too quiet to drive anything. */
inline double responseDb (Patch& patch, double hz)
{
    constexpr float height = 1.0f / 1024.0f;
    return toDb (std::abs (spectrumAt (patch.rate (testRate).render (impulse (oneSecond / 2, height)).left(), hz))
                 / height);
}

/** Gives slot 0 a curve that is a straight line. */
inline void drawLine (Patch& patch, CurveKind kind, float first, float last)
{
    CurveTable table;

    for (size_t i = 0; i < table.size(); ++i)
        table[i] = std::lerp (first, last, (float) i / (float) (table.size() - 1));

    patch.processor.setCurve (kind, 0, table);
}
} // namespace Thudmesh
