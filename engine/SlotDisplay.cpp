/*
 * Puts a slot's display back to rest by storing a start value in each meter and clearing both
 * rings of each stereo history.
 */
#include "engine/SlotDisplay.h"

namespace Thudmesh
{

void SlotDisplay::resetMeters() noexcept
{
    constexpr float idleAutoFilterCutoffHz = 1000.0f;

    for (auto* meter :
         { &gainChangeDb, &compressorInputLevel, &fastEnvelope, &slowEnvelope, &gateGain, &shapeAmount, &envPhase })
        *meter = 0.0f;

    for (auto* stage : { &downGainDb, &upGainDb })
        for (auto& band : *stage)
            band = 0.0f;

    // A linear gain rests at 1, since 0 here would show as full reduction.
    limiterGain = 1.0f;
    autoFilterCutoff = idleAutoFilterCutoffHz;
}

void SlotDisplay::clearRings() noexcept
{
    for (auto* pair : { &scopeRing, &compressorInHistory, &compressorOutHistory, &curveInputRings, &curveOutputRings,
                        &eqAnalysisRings.input, &eqAnalysisRings.output })
        for (auto& ring : *pair)
            ring.clear();
}

} // namespace Thudmesh
