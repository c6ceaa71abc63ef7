#include "ui/canvas/cards/CardWheel.h"

#include "model/LiveParameters.h"
#include "ui/canvas/ModuleTraits.h"

namespace Thudmesh
{

namespace
{
/** 1 for up, -1 for down, and 0 for a wheel that only moves sideways. */
int directionOf (float deltaY)
{
    return (deltaY > 0.0f) - (deltaY < 0.0f);
}

void stepChoice (const LiveParameters& params, ParamRef choice, int direction)
{
    const int count = (int) choice.spec().items.size();
    params.set (choice, (float) juce::negativeAwareModulo (params.getInt (choice) + direction, count));
}
} // namespace

void stepStack (const LiveParameters& params, int slot, int direction)
{
    const ParamRef stack { slot, Param::stack };
    const int current = params.getInt (stack);

    if (const int stepped = std::clamp (current + direction, 1, maxStack); stepped != current)
        params.set (stack, (float) stepped);
}

void applyCardWheel (const LiveParameters& params, int slot, float deltaY, bool ctrlIsDown)
{
    const int direction = directionOf (deltaY);
    const auto& traits = traitsOf (params.moduleTypeOf (slot));

    if (direction == 0)
        return;

    if (ctrlIsDown && traits.hasStackButtons())
        stepStack (params, slot, direction);
    else if (traits.wheelChoice)
        stepChoice (params, { slot, *traits.wheelChoice }, direction);
    else if (ctrlIsDown && traits.mode)
        stepChoice (params, { slot, *traits.mode }, direction);
    else if (ctrlIsDown && traits.sync)
        params.toggle ({ slot, *traits.sync });
}

void applyEqDotWheel (const LiveParameters& params, int slot, int band, float deltaY, bool ctrlIsDown)
{
    constexpr float qPerWheelUnit = 4.0f;
    const int direction = directionOf (deltaY);
    const ParamRef q { slot, eqParam (Param::eqQ1, band) };

    if (direction == 0)
        return;

    if (ctrlIsDown)
        stepChoice (params, { slot, eqParam (Param::eqSlope1, band) }, direction);
    else
        params.set (q, params.get (q) + qPerWheelUnit * deltaY);
}

} // namespace Thudmesh
