/*
 * Keeps a flat array of plain values in step with the parameter objects that the processor owns. A
 * change from the host arrives normalised in parameterValueChanged, is converted and goes on to
 * store; store and exchange may also be called directly. Each write goes in one order: the value,
 * the copy of a slot's kind, then the counter, so a reader that sees the new count also sees the
 * value behind it.
 */
#include "model/ParameterStore.h"

#include <bit>

namespace Thudmesh
{
ParameterStore::ParameterStore (juce::AudioProcessor& processor,
                                std::vector<std::unique_ptr<juce::RangedAudioParameter>> objects)
    : values ((std::size_t) numParameters), heard ((std::size_t) numParameters)
{
    jassert (objects.size() == (std::size_t) numParameters);
    parameters.reserve (objects.size());

    for (auto& object : objects)
    {
        auto& parameter = *object;
        parameters.push_back (&parameter);
        parameter.addListener (this);
        // The processor takes ownership here and gives the parameter its index, so the index can
        // be read only after this call. It matches the place in `parameters` only if the processor
        // had no parameters before.
        processor.addParameter (object.release());

        // Not snapped, as the framework's own store began.
        store (parameter.getParameterIndex(),
               parameter.getNormalisableRange().convertFrom0to1 (parameter.getDefaultValue()));
    }
}

void ParameterStore::parameterValueChanged (int index, float)
{
    const auto& object = parameter (index);
    const auto newValue = object.convertFrom0to1 (object.getValue());

    // The exchange stands on the left so that the flag is set on every call. Later changes that
    // differ only by a rounding are dropped, which keeps a value that was stored more exactly than
    // the object can hold it.
    if (heard[(std::size_t) index].exchange (true) && juce::approximatelyEqual ((*this)[index], newValue))
        return;

    store (index, newValue);
}

void ParameterStore::store (int index, float value) noexcept
{
    values[(std::size_t) index].store (value, std::memory_order_relaxed);
    copyKind (index);
    changes.fetch_add (1, std::memory_order_release);
}

bool ParameterStore::exchange (int index, float& expected, float desired) noexcept
{
    // On failure `expected` receives the current value. The counter moves on even then, which
    // costs a reader no more than a needless second look.
    const auto exchanged = values[(std::size_t) index].compare_exchange_strong (expected, desired);
    copyKind (index);
    changes.fetch_add (1, std::memory_order_release);
    return exchanged;
}

void ParameterStore::copyKind (int index) noexcept
{
    const auto ref = ParamRef::fromIndex (index);

    // Globals must be ruled out first: their remainder could pass for a kind, and their slot would
    // lie past the end of `kinds`.
    if (ref.isGlobal() || ref.param() != Param::kind)
        return;

    // Two threads may copy at once: whichever stores last sees that the value has moved on, and copies again.
    const auto& source = values[(std::size_t) index];

    for (auto value = source.load (std::memory_order_relaxed);;)
    {
        kinds[(std::size_t) ref.slot()].store (value, std::memory_order_relaxed);

        // Bit for bit, or a NaN would never agree with itself.
        if (const auto now = source.load (std::memory_order_relaxed);
            std::bit_cast<std::uint32_t> (now) == std::bit_cast<std::uint32_t> (value))
            return;
        else
            value = now;
    }
}
} // namespace Thudmesh
