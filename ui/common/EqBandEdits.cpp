/*
 * Turns clicks and wheel movements on an EQ band's dot into changes of that band's type, Q or
 * slope.
 */
#include "ui/common/EqBandEdits.h"

#include "ui/common/ChoiceSteps.h"

namespace Thudmesh
{

void stepEqBandType (const LiveParameters& params, int slot, int band)
{
    if (params.getChoice<EqMode> ({ slot, Param::eqMode }) != EqMode::easy)
        stepChoice (params, { slot, eqParam (Param::eqType1, band) }, 1);
}

void applyEqDotWheel (const LiveParameters& params, int slot, int band, float deltaY, bool ctrlIsDown)
{
    constexpr float qPerWheelUnit = 4.0f;
    const int direction = wheelDirection (deltaY);
    const ParamRef q { slot, eqParam (Param::eqQ1, band) };

    if (direction == 0)
        return;

    // The slope moves one item per event, however far the wheel turned, while Q follows the
    // distance: a deltaY of 0.25 adds 1.
    if (ctrlIsDown)
        stepChoice (params, { slot, eqParam (Param::eqSlope1, band) }, direction);
    else
        params.set (q, params.get (q) + qPerWheelUnit * deltaY);
}

} // namespace Thudmesh
