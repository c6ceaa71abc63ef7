/*
 * Turns a movement of the wheel over a card into a change of at most one parameter of its slot.
 */
#include "ui/canvas/cards/CardWheel.h"

#include "model/LiveParameters.h"
#include "ui/canvas/ModuleTraits.h"
#include "ui/common/ChoiceSteps.h"

namespace Thudmesh
{

void stepStack (const LiveParameters& params, int slot, int direction)
{
    const ParamRef stack { slot, Param::stack };
    const int current = params.getInt (stack);

    // At either end the clamped value equals the current one, and nothing is set.
    if (const int stepped = std::clamp (current + direction, 1, maxStack); stepped != current)
        params.set (stack, (float) stepped);
}

void applyCardWheel (const LiveParameters& params, int slot, float deltaY, bool ctrlIsDown)
{
    const int direction = wheelDirection (deltaY);
    const auto& traits = traitsOf (params.moduleTypeOf (slot));

    if (direction == 0)
        return;

    // The first match wins. Ctrl steps the stack where there is one; a wheel choice comes next,
    // with or without Ctrl. Mode and sync are reached only with Ctrl, on types that have neither.
    // Sync flips whichever way the wheel turns.
    if (ctrlIsDown && traits.hasStackButtons())
        stepStack (params, slot, direction);
    else if (traits.wheelChoice)
        stepChoice (params, { slot, *traits.wheelChoice }, direction);
    else if (ctrlIsDown && traits.mode)
        stepChoice (params, { slot, *traits.mode }, direction);
    else if (ctrlIsDown && traits.sync)
        params.toggle ({ slot, *traits.sync });
}

} // namespace Thudmesh
