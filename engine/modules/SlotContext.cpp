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
float SlotContext::moveValue (int row, float value, float offset) const noexcept
{
    const auto param = modDestinations[row].param;
    auto& moving = *std::ranges::find (std::span (movedRows).first (numMovedRows), row, &MovedRow::row);

    if (! (moving.value == value))
        moving = { row, value, engine.params->object ({ slot, param }).convertTo0to1 (value) };

    const auto position = modulatedPosition (moving.position, offset);

    // A number's range is the one that its parameter was made with; the others convert through their own.
    if (const auto& spec = specOf (param); spec.type == ParamSpec::Type::number)
        return fromNormalised (spec.range, position);

    return engine.params->object ({ slot, param }).convertFrom0to1 (position);
}

} // namespace Thudmesh
