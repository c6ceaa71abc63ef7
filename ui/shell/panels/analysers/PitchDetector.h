#pragma once

#include "ui/common/RealTransform.h"

#include <span>

namespace Thudmesh
{

/** Finds the fundamental of a bass note by normalised autocorrelation. Allocates only when made. */
class PitchDetector
{
public:
    static constexpr int windowSize = 4096;
    static constexpr double lowestHz = 30.0, highestHz = 250.0;
    static constexpr int longestLag = 3840; // fewer than 256 overlapping samples correlate with anything

    /** The pitch in Hz of finite samples, oldest first; 0 if they have none. */
    float detectPitch (std::span<const float, windowSize> samples, double sampleRate) noexcept;

private:
    static constexpr int transformOrder = 13; // twice the window, so that the correlation does not wrap round
    static constexpr size_t transformSize = 1 << transformOrder;

    void correlate (std::span<const float, windowSize> samples) noexcept;
    void normalise (std::span<const float, windowSize> samples, int firstLag, int lastLag) noexcept;

    RealTransform transform { transformOrder };
    std::vector<RealTransform::Complex> bins = std::vector<RealTransform::Complex> (transformSize / 2 + 1);
    std::vector<float> power = std::vector<float> (transformSize / 2 + 1);
    std::vector<float> correlation = std::vector<float> (transformSize);     // the padded samples, then by lag
    std::vector<double> energyBefore = std::vector<double> (windowSize + 1); // of the samples before an index
};

} // namespace Thudmesh
