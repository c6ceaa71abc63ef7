#pragma once

#include "model/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh
{
/** The plain value of every parameter side by side, so that a block reads them without visiting the framework's
    objects. Each value is a copy of the framework's own, taken whenever that changes.
*/
class ValueCopies final : private juce::AudioProcessorParameter::Listener
{
public:
    ValueCopies() : values ((std::size_t) numParameters) {}

    /** Before the framework's tree takes the parameter: a parameter calls its listeners last to first, so this one
        then hears of a change after the framework's copy has taken it.
    */
    void listenTo (juce::AudioProcessorParameter& parameter) { parameter.addListener (this); }

    /** Where the framework keeps each value, by index; from then on the copies follow. */
    void follow (std::span<std::atomic<float>* const> framework) noexcept;

    float operator[] (int index) const noexcept { return values[(std::size_t) index].load (std::memory_order_relaxed); }

    /** The same for a slot's kind, which the engine asks of every slot in every block: these lie side by side. */
    float kindOf (int slot) const noexcept { return kinds[(std::size_t) slot].load (std::memory_order_relaxed); }

    /** Copies one value again. Any thread. */
    void update (int index) noexcept;

private:
    void parameterValueChanged (int index, float) override { update (index); }
    void parameterGestureChanged (int, bool) override {}

    void copy (int index, float value) noexcept;

    std::vector<std::atomic<float>> values;
    std::array<std::atomic<float>, numSlots> kinds {};
    std::span<std::atomic<float>* const> sources;

    JUCE_DECLARE_NON_COPYABLE (ValueCopies)
};
} // namespace Thudmesh
