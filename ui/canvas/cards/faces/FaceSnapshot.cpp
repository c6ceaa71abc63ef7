/*
 * Gives a face its values, each read through watch, which keeps the reading function to compare
 * again later. Those functions hold the sources and plain copies but never the snapshot itself, so
 * they do not depend on how long it lives.
 */
#include "ui/canvas/cards/faces/FaceSnapshot.h"

#include "engine/dsp/Math.h"
#include "plugin/Analysis.h"
#include "plugin/CurveStore.h"
#include "plugin/ShownParameters.h"
#include "ui/common/ShownValue.h"

namespace Thudmesh
{

// Members are initialised in the order the class declares them: shown must come before params, and
// analysis and slot before display.
FaceSnapshot::FaceSnapshot (FaceSources plugin, int slotToRead, const CardState& state, std::span<const CableIn> cables,
                            FaceCache& faceCache, WatchedInputs& watchedInputs)
    : shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      analysis (plugin.get<const Analysis>()), curves (plugin.get<const CurveStore>()),
      samples (plugin.get<const SampleSlots>()), slot (slotToRead), display (analysis.getSlotDisplay (slot)),
      card (state), cablesIn (cables), cache (faceCache), inputs (watchedInputs)
{}

float FaceSnapshot::getSlotParamValue (Param param) const
{
    return watch ([&value = params.raw ({ slot, param })] { return value.load (std::memory_order_relaxed); });
}

float FaceSnapshot::getModulatedSlotValue (Param param) const
{
    return watch ([&source = shown, ref = ParamRef (slot, param)] { return shownValueOf (source, ref).plain; });
}

float FaceSnapshot::read (const Relaxed<float>& meter) const
{
    // Made finite inside the watched function, because NaN differs from itself and would count as
    // changed at every check.
    return watch ([&meter] { return finiteOrZero (meter.load()); });
}

ModuleType FaceSnapshot::getTypeOf (int otherSlot) const
{
    return watch ([&params = params, otherSlot] { return params.moduleTypeOf (otherSlot); });
}

double FaceSnapshot::getSampleRate() const
{
    return watch ([&source = analysis] { return source.getSampleRateOrDefault(); });
}

CurvePtr FaceSnapshot::getCurve (CurveKind kind) const
{
    // Compares the pointers, not the points of the curves.
    return watch ([&source = curves, kind, index = slot] { return source.getCurve (kind, index); });
}

} // namespace Thudmesh
