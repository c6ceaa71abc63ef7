#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace Thudmesh
{

constexpr std::size_t numChannels = 2;

template <typename State>
using PerChannel = std::array<State, numChannels>;

/** One frame of audio. Its arithmetic lets a building block be written once for a channel and for a pair. */
template <typename Real>
struct BasicStereo
{
    using Frame = BasicStereo;

    static constexpr Frame both (Real value) noexcept { return { value, value }; }

    constexpr Real operator[] (std::size_t channel) const noexcept { return channel == 0 ? left : right; }
    constexpr Real mid() const noexcept { return left / 2 + right / 2; } // cannot overflow

    friend constexpr Frame operator+ (Frame a, Frame b) noexcept { return { a.left + b.left, a.right + b.right }; }
    friend constexpr Frame operator- (Frame a, Frame b) noexcept { return { a.left - b.left, a.right - b.right }; }
    friend constexpr Frame operator* (Frame a, Frame b) noexcept { return { a.left * b.left, a.right * b.right }; }
    friend constexpr Frame operator* (Frame a, Real b) noexcept { return { a.left * b, a.right * b }; }
    friend constexpr Frame operator* (Real a, Frame b) noexcept { return b * a; }
    friend constexpr Frame operator/ (Frame a, Frame b) noexcept { return { a.left / b.left, a.right / b.right }; }
    friend constexpr Frame operator/ (Frame a, Real b) noexcept { return a / both (b); }
    friend constexpr Frame operator+ (Frame a, Real b) noexcept { return a + both (b); }
    friend constexpr Frame operator+ (Real a, Frame b) noexcept { return both (a) + b; }
    friend constexpr Frame operator- (Real a, Frame b) noexcept { return both (a) - b; }
    constexpr Frame& operator+= (Frame other) noexcept { return *this = *this + other; }
    bool operator== (const Frame&) const = default;

    Real left, right;
};

using Stereo = BasicStereo<float>;

/** The samples of frames, side by side, left first: for a pass over all of them at once. */
inline std::span<float> valuesOf (std::span<Stereo> frames) noexcept
{
    static_assert (sizeof (Stereo) == 2 * sizeof (float));
    return frames.empty() ? std::span<float> {} : std::span (&frames.front().left, 2 * frames.size());
}

// clang-format off
constexpr double widen (float x) noexcept               { return x; }
constexpr BasicStereo<double> widen (Stereo x) noexcept { return { x.left, x.right }; }
constexpr float narrow (double x) noexcept              { return (float) x; }
constexpr Stereo narrow (BasicStereo<double> x) noexcept { return { (float) x.left, (float) x.right }; }
// clang-format on

/** The frame made of `function (sample)` for each channel, left first. */
template <typename Function>
constexpr Stereo eachSample (Stereo frame, Function&& function) noexcept
{
    return { function (frame.left), function (frame.right) };
}

/** The frame made of `function (channel, sample)` for each channel, left first. */
template <typename Function>
constexpr Stereo eachChannel (Stereo frame, Function&& function) noexcept
{
    return { function (std::size_t { 0 }, frame.left), function (std::size_t { 1 }, frame.right) };
}

} // namespace Thudmesh
