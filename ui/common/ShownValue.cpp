/*
 * Combines a parameter's live value with the engine's current modulation offset. The offset is
 * applied to the knob position, not to the plain value, and the result is converted back to the
 * parameter's units.
 */
#include "ui/common/ShownValue.h"

#include "model/ModDestinations.h"
#include "plugin/ShownParameters.h"

namespace Thudmesh
{

namespace
{
float modOffsetOf (const EngineDisplay& engine, ParamRef ref)
{
    // The output gain is the one global parameter with an offset here.
    if (ref.isGlobal())
        return ref.global() == Global::outputGain ? engine.masterModOffset.load() : 0.0f;

    // A negative row means that the parameter has no modulation offset.
    const int row = modRowOf (ref.param());
    return row >= 0 ? engine.modOffsets[(size_t) ref.slot()][(size_t) row].load() : 0.0f;
}
} // namespace

ShownValue shownValueOf (const ShownParameters& source, ParamRef ref)
{
    const auto& params = source.getLiveParameters();
    const float plain = params.get (ref);
    const float offset = modOffsetOf (source.getEngineDisplay(), ref);

    if (juce::exactlyEqual (offset, 0.0f) || ! std::isfinite (offset))
        return { plain };

    const auto& parameter = params.object (ref);
    const float position = parameter.convertTo0to1 (plain);

    const float moved =
        ref.isGlobal() ? modulatedOutputGainPosition (position, offset) : modulatedPosition (position, offset);

    // The travel is the movement that resulted, which can differ from the raw offset.
    return { parameter.convertFrom0to1 (moved), moved - position, true };
}

} // namespace Thudmesh
