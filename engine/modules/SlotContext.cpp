#include "engine/modules/SlotContext.h"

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
} // namespace

float fromNormalised (const ParamRange& range, float position) noexcept
{
    auto proportion = position < 0.0f ? 0.0f : (1.0f < position ? 1.0f : position);

    if (range.skew != 1.0f && proportion > 0.0f)
        proportion = std::exp (std::log (proportion) / range.skew);

    auto value = range.start + (range.end - range.start) * proportion;

    if (range.step > 0.0f)
    {
        // A division by 1 changes nothing, and would keep the rest waiting for it.
        const auto fromStart = value - range.start;
        value = range.start + range.step * floorOf ((range.step == 1.0f ? fromStart : fromStart / range.step) + 0.5f);
    }

    return value <= range.start || range.end <= range.start ? range.start : (value >= range.end ? range.end : value);
}

/** The value stays as it is within a block, so its position is worked out again only when it differs. */
void SlotContext::follow (MovedRow& moving, float value) const noexcept
{
    if (! (moving.value == value))
    {
        moving.value = value;
        moving.position = engine.params->object ({ slot, moving.param }).convertTo0to1 (value);
    }
}

float SlotContext::convert (const MovedRow& moving, float offset) const noexcept
{
    const auto position = modulatedPosition (moving.position, offset);

    // A number's range is the one that its parameter was made with; the others convert through their own.
    if (moving.spec->type == ParamSpec::Type::number)
        return fromNormalised (moving.spec->range, position);

    return engine.params->object ({ slot, moving.param }).convertFrom0to1 (position);
}

float SlotContext::moveValue (MovedRow& moving, float value, float offset) const noexcept
{
    follow (moving, value);
    return convert (moving, offset);
}

void SlotContext::moveAhead (std::span<const ModTarget> targets, std::size_t firstFrame, std::size_t numFrames) noexcept
{
    for (const auto& target : targets)
    {
        const auto row = (std::size_t) (target.offset - offsets.data());
        auto& moving = movedRows[(std::size_t) movedIndex[row]];
        follow (moving, plain (moving.param));

        // At an offset of 0 the value is read as it stands.
        for (std::size_t i = 0; i < numFrames; ++i)
        {
            const auto offset = target.sums[firstFrame + i];
            moving.offsetsAhead[i] = offset;
            moving.valuesAhead[i] = offset == 0.0f ? moving.value : convert (moving, offset);
        }
    }

    firstAhead = firstFrame;
    numAhead = numFrames;
}

} // namespace Thudmesh
