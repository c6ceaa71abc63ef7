#include "engine/modules/SlotContext.h"

namespace Thudmesh
{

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
        auto& moving = movedRows[(std::size_t) movedIndex[rowOf (target)]];
        follow (moving, plain (moving.param));

        const auto sums = std::span (target.sums).subspan (firstFrame, numFrames);
        std::ranges::copy (sums, moving.offsetsAhead.begin());

        if (moving.spec->type == ParamSpec::Type::number)
        {
            PerFrame<float> positions;

            for (std::size_t i = 0; i < numFrames; ++i)
                positions[i] = modulatedPosition (moving.position, sums[i]);

            fromNormalised (moving.spec->range, std::span (positions).first (numFrames), moving.valuesAhead);
        }
        else
        {
            for (std::size_t i = 0; i < numFrames; ++i)
                moving.valuesAhead[i] = convert (moving, sums[i]);
        }

        // At an offset of 0 the value is read as it stands.
        for (std::size_t i = 0; i < numFrames; ++i)
            if (sums[i] == 0.0f)
                moving.valuesAhead[i] = moving.value;
    }

    firstAhead = firstFrame;
    numAhead = numFrames;
}

} // namespace Thudmesh
