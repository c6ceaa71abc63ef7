#include "engine/modules/SlotContext.h"

namespace Thudmesh
{

float fromNormalised (const ParamRange& range, float position) noexcept
{
    auto proportion = position < 0.0f ? 0.0f : (1.0f < position ? 1.0f : position);

    if (range.skew != 1.0f && proportion > 0.0f)
        proportion = std::exp (std::log (proportion) / range.skew);

    auto value = range.start + (range.end - range.start) * proportion;

    if (range.step > 0.0f)
        value = range.start + range.step * std::floor ((value - range.start) / range.step + 0.5f);

    return value <= range.start || range.end <= range.start ? range.start : (value >= range.end ? range.end : value);
}

/** The value stays as it is within a block, so its position is worked out again only when it differs. */
SlotContext::MovedRow& SlotContext::movedRow (int row, float value) const noexcept
{
    auto& moving = *std::ranges::find (std::span (movedRows).first (numMovedRows), row, &MovedRow::row);

    if (! (moving.value == value))
    {
        moving.value = value;
        moving.position = engine.params->object ({ slot, modDestinations[row].param }).convertTo0to1 (value);
    }

    return moving;
}

float SlotContext::convert (const MovedRow& moving, float offset) const noexcept
{
    const auto param = modDestinations[moving.row].param;
    const auto position = modulatedPosition (moving.position, offset);

    // A number's range is the one that its parameter was made with; the others convert through their own.
    if (const auto& spec = specOf (param); spec.type == ParamSpec::Type::number)
        return fromNormalised (spec.range, position);

    return engine.params->object ({ slot, param }).convertFrom0to1 (position);
}

float SlotContext::moveValue (int row, float value, float offset) const noexcept
{
    const auto& moving = movedRow (row, value);
    const auto ahead = readFrame - firstAhead;

    if (ahead < numAhead && moving.offsetsAhead[ahead] == offset)
        return moving.valuesAhead[ahead];

    return convert (moving, offset);
}

void SlotContext::moveAhead (std::span<const ModTarget> targets, std::size_t firstFrame, std::size_t numFrames) noexcept
{
    for (const auto& target : targets)
    {
        const auto row = (int) (target.offset - offsets.data());
        auto& moving = movedRow (row, plain (modDestinations[row].param));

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
