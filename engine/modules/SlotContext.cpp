#include "engine/modules/SlotContext.h"

namespace Thudmesh
{

/** The value stays as it is within a block, so its position is worked out again only when it differs. */
float SlotContext::moveValue (int row, float value, float offset) const noexcept
{
    const auto& parameter = engine.params->object ({ slot, modDestinations[row].param });
    auto& moving = *std::ranges::find (std::span (movedRows).first (numMovedRows), row, &MovedRow::row);

    if (! (moving.value == value))
        moving = { row, value, parameter.convertTo0to1 (value) };

    return parameter.convertFrom0to1 (modulatedPosition (moving.position, offset));
}

} // namespace Thudmesh
