#include "engine/modules/RangeConversion.h"

#include "engine/Run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Thudmesh
{

namespace
{
/** `std::floor`, without the library call that a processor with no rounding instruction makes of it. */
float floorOf (float x) noexcept
{
    if (! (std::abs (x) < 0x1p23f)) // whole already, or not finite
        return std::floor (x);

    const auto whole = (float) (std::int32_t) x;
    return whole > x ? whole - 1.0f : (whole == x ? x : whole);
}

float clampToRange (const ParamRange& range, float value) noexcept
{
    return value <= range.start || range.end <= range.start ? range.start : (value >= range.end ? range.end : value);
}

/** The framework's steps from the proportion after the skew on. */
float fromProportion (const ParamRange& range, float proportion) noexcept
{
    auto value = range.start + (range.end - range.start) * proportion;

    if (range.step > 0.0f)
    {
        // A division by 1 changes nothing, and would keep the rest waiting for it.
        const auto fromStart = value - range.start;
        value = range.start + range.step * floorOf ((range.step == 1.0f ? fromStart : fromStart / range.step) + 0.5f);
    }

    return clampToRange (range, value);
}

float clampPosition (float position) noexcept
{
    return position < 0.0f ? 0.0f : (1.0f < position ? 1.0f : position);
}

class RunConversion
{
public:
    RunConversion (const ParamRange& r, std::span<const float> p, std::span<float> v) noexcept : range (r), values (v)
    {
        // Clamped once, for the many comparisons of the halvings.
        std::ranges::transform (p, positions.begin(), &clampPosition);
    }

    void fill (std::size_t first, std::size_t end) noexcept
    {
        if (end - first > 2)
        {
            const auto stretch = std::span (positions).subspan (first, end - first);
            const auto [lowest, highest] = std::ranges::minmax_element (stretch);
            const auto low = first + (std::size_t) (lowest - stretch.begin());
            const auto high = first + (std::size_t) (highest - stretch.begin());

            if (takesOneStep (low, high))
            {
                std::fill (values.begin() + (std::ptrdiff_t) first, values.begin() + (std::ptrdiff_t) end, values[low]);
                return;
            }

            // Halves of a stretch that crosses a step for about every frame would seldom take one step each.
            if (! crossesStepsAtEveryFrame (low, high, end - first))
            {
                const auto middle = first + (end - first) / 2;
                fill (first, middle);
                fill (middle, end);
                return;
            }
        }

        for (auto i = first; i < end; ++i)
            convert (i);
    }

private:
    void convert (std::size_t i) noexcept
    {
        if (isConverted[i])
            return;

        auto proportion = positions[i];
        logarithms[i] = 0.0f;

        if (proportion > 0.0f)
        {
            logarithms[i] = std::log (proportion);
            proportion = std::exp (logarithms[i] / range.skew);
        }

        proportions[i] = proportion;
        values[i] = fromProportion (range, proportion);
        isConverted[i] = true;
    }

    bool crossesStepsAtEveryFrame (std::size_t low, std::size_t high, std::size_t numFrames) noexcept
    {
        constexpr float framesPerStep = 4.0f;
        convert (low);
        convert (high);
        return values[high] - values[low] >= range.step * ((float) numFrames / framesPerStep);
    }

    /** Whether every position from the one at `low` to the one at `high` snaps to the same step. */
    bool takesOneStep (std::size_t low, std::size_t high) noexcept
    {
        if (! (positions[low] > 0.0f))
            return false;

        convert (low);
        convert (high);

        if (! (values[low] == values[high]))
            return false;

        // The exponent is largest at the lowest position, and so is the share by which the exponential may be off.
        const auto share = (std::abs ((double) logarithms[low] / range.skew) * 1.001 + 3.0) * 0x1p-20;
        const auto lowest = (double) proportions[low] * (1.0 - share) / (1.0 + share);
        const auto highest = (double) proportions[high] * (1.0 + share) / (1.0 - share);

        // The framework's other float steps are each within half a unit in the last place; these bounds allow eight.
        const auto span = (double) (range.end - range.start), step = (double) range.step;
        const auto slack = 0x1p-20 * ((span * highest + std::abs ((double) range.start)) / step + 1.0) + 1.0e-30;
        const auto below = std::floor (span * lowest / step + 0.5 - slack);
        const auto above = std::floor (span * highest / step + 0.5 + slack);
        return below == above;
    }

    const ParamRange& range;
    PerFrame<float> positions;
    std::span<float> values;
    PerFrame<float> proportions, logarithms;
    std::array<bool, maxRunLength> isConverted {};
};
} // namespace

float fromNormalised (const ParamRange& range, float position) noexcept
{
    auto proportion = clampPosition (position);

    if (range.skew != 1.0f && proportion > 0.0f)
        proportion = std::exp (std::log (proportion) / range.skew);

    return fromProportion (range, proportion);
}

void fromNormalised (const ParamRange& range, std::span<const float> positions, std::span<float> values) noexcept
{
    // Without a step every float counts, and without a skew the conversion is cheap already.
    const auto canBound = range.step > 0.0f && range.skew > 0.0f && range.skew != 1.0f && range.end > range.start
                          && positions.size() <= maxRunLength;

    if (! canBound)
    {
        for (std::size_t i = 0; i < positions.size(); ++i)
            values[i] = fromNormalised (range, positions[i]);

        return;
    }

    RunConversion (range, positions, values).fill (0, positions.size());
}

} // namespace Thudmesh
