#include "ui/canvas/cards/faces/FaceSnapshot.h"

#include "engine/dsp/Math.h"
#include "plugin/ThudmeshAudioProcessor.h"
#include "ui/common/ShownValue.h"

namespace Thudmesh
{

FaceSnapshot::FaceSnapshot (const ThudmeshAudioProcessor& processorToRead, int slotToRead, const CardState& state,
                            std::span<const CableIn> cables, FaceCache& faceCache, WatchedInputs& watchedInputs)
    : processor (processorToRead), slot (slotToRead), display (processor.engine.slotDisplay (slot)), card (state),
      cablesIn (cables), cache (faceCache), inputs (watchedInputs)
{}

float FaceSnapshot::getSlotParamValue (Param param) const
{
    return watch ([&value = processor.params.raw ({ slot, param })] { return value.load (std::memory_order_relaxed); });
}

float FaceSnapshot::getModulatedSlotValue (Param param) const
{
    return watch ([&source = processor, ref = ParamRef (slot, param)] { return shownValueOf (source, ref).plain; });
}

float FaceSnapshot::read (const Relaxed<float>& meter) const
{
    return watch ([&meter] { return finiteOrZero (meter.load()); });
}

ModuleType FaceSnapshot::getTypeOf (int otherSlot) const
{
    return watch ([&params = processor.params, otherSlot] { return params.moduleTypeOf (otherSlot); });
}

double FaceSnapshot::getSampleRate() const
{
    return watch ([&source = processor] { return source.getSampleRateOrDefault(); });
}

CurvePtr FaceSnapshot::getCurve (CurveKind kind) const
{
    return watch ([&source = processor, kind, index = slot] { return source.getCurve (kind, index); });
}

} // namespace Thudmesh
