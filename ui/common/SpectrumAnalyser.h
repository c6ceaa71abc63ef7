#pragma once

#include "ui/common/RealTransform.h"

#include <array>
#include <span>

namespace Thudmesh
{

/** Turns the latest samples of a signal into a smoothed level per frequency bin. Allocates only when made. */
class SpectrumAnalyser
{
public:
    static constexpr int fftOrder = 12;
    static constexpr int fftSize = 1 << fftOrder;
    static constexpr int numBins = fftSize / 2;
    static constexpr float restDb = -100.0f;

    using Samples = std::array<float, fftSize>;
    using Levels = std::array<float, numBins>; // dB; bin 0 stays at rest

    SpectrumAnalyser();

    /** Puts every level back at rest. */
    void reset() noexcept;

    /** Analyses one display frame of samples, oldest first. A sample that is not finite counts as 0.
        Returns false once the smoothed levels have settled, when there is nothing new to draw. */
    bool analyse (std::span<const float, fftSize> samples) noexcept;

    const Levels& getSmoothedDb() const noexcept { return smoothedDb; }

    /** The last frame alone. The window halves a sine, so full scale on a bin reads -6.02 dB. */
    const Levels& getLatestDb() const noexcept { return latestDb; }

    static float binWidthHz (double sampleRate) noexcept { return (float) (sampleRate / fftSize); }

private:
    RealTransform transform { fftOrder };
    std::array<float, fftSize> windowed {};
    std::array<RealTransform::Complex, numBins + 1> bins {};
    Levels latestDb, smoothedDb;
};

} // namespace Thudmesh
