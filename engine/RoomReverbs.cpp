#include "engine/RoomReverbs.h"

namespace Thudmesh
{

namespace
{
// Below this rate the framework's reverb would size a buffer to nothing and then divide by its length.
constexpr double lowestRate = 200.0;

bool holdsRoomReverb (const LiveParameters& params, int slot) noexcept
{
    return params.moduleTypeOf (slot).is (UtilityType::reverb);
}
} // namespace

void RoomReverbs::provide (const LiveParameters& params, int slot)
{
    if (! holdsRoomReverb (params, slot))
        return;

    const std::scoped_lock lock (mutex);

    if (owned[(std::size_t) slot] == nullptr)
        build (slot);
}

void RoomReverbs::prepare (const LiveParameters* params, double sampleRate)
{
    const std::scoped_lock lock (mutex);
    rate = std::max (sampleRate, lowestRate);

    for (int slot = 0; slot < numSlots; ++slot)
    {
        // A new one, as its settings start from the framework's defaults.
        if (params != nullptr && holdsRoomReverb (*params, slot))
        {
            build (slot);
        }
        else
        {
            published[(std::size_t) slot].store (nullptr, std::memory_order_relaxed);
            owned[(std::size_t) slot].reset();
        }
    }
}

void RoomReverbs::build (int slot)
{
    auto& reverb = owned[(std::size_t) slot];
    reverb = std::make_unique<juce::Reverb>();
    reverb->setSampleRate (rate);
    published[(std::size_t) slot].store (reverb.get(), std::memory_order_release);
}

} // namespace Thudmesh
