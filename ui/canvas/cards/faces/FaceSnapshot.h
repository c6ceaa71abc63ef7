#pragma once

#include "engine/SlotDisplay.h"
#include "model/CurveTable.h"
#include "model/ModuleType.h"
#include "plugin/Uses.h"
#include "ui/canvas/cards/CardState.h"
#include "ui/canvas/cards/WatchedInputs.h"

namespace Thudmesh
{

class Analysis;
class CurveStore;
class LiveParameters;
class SampleSlots;
class ShownParameters;
struct FaceCache;

/** What a face reads of the plug-in. */
using FaceSources = Uses<const ShownParameters, const Analysis, const CurveStore, const SampleSlots>;

/** Everything that a face may read about its slot.

    Each read is noted, and the card keeps the face's picture until one of the values that were read has changed. So a
    face needs no cache of its own, as long as it reads all its inputs through here.
*/
class FaceSnapshot
{
public:
    FaceSnapshot (FaceSources, int slot, const CardState&, std::span<const CableIn>, FaceCache&, WatchedInputs&);

    /** The plain value without modulation. */
    float getSlotParamValue (Param) const;
    int getInt (Param param) const { return (int) getSlotParamValue (param); }
    bool isOn (Param param) const { return getSlotParamValue (param) > 0.5f; }

    template <typename Choice>
    Choice getChoice (Param param) const
    {
        return Choice (std::clamp (getInt (param), 0, numChoices<Choice> - 1));
    }

    /** The plain value as it sounds. Works for any parameter, be it a modulation destination or not. */
    float getModulatedSlotValue (Param) const;

    /** One of the meters of display. A value that is not finite reads as 0. */
    float read (const Relaxed<float>& meter) const;

    /** Any other input. The function is kept and asked again at every frame, so it must not capture the snapshot. */
    template <typename Function>
    auto watch (Function function) const
    {
        return inputs.watch (std::move (function));
    }

    ModuleType getType() const { return getTypeOf (slot); }
    ModuleType getTypeOf (int otherSlot) const;

    /** 44100 until the host has named one. */
    double getSampleRate() const;

    /** Null while the user has drawn none. */
    CurvePtr getCurve (CurveKind) const;

    const ShownParameters& shown;
    const LiveParameters& params;
    const Analysis& analysis;
    const CurveStore& curves;
    const SampleSlots& samples;
    const int slot;
    const SlotDisplay& display;

    // A change in either of these paints the whole card anew.
    const CardState& card;
    const std::span<const CableIn> cablesIn;

    FaceCache& cache;

private:
    WatchedInputs& inputs;
};

} // namespace Thudmesh
