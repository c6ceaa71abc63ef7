#pragma once

#include "model/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>

namespace Thudmesh
{
/** The plain value of every parameter, side by side: what a block reads, what the state saves from and what the
    parameter objects' changes reach. An object holds the value that it reports to the host; the value here follows it
    whenever it changes, unless the two differ only by a rounding, and may be set exactly where the object rounds.
*/
class ParameterStore final : private juce::AudioProcessorParameter::Listener
{
public:
    /** Hands the parameters, in the host's order, to their processor. This store listens to each before anything
        else does: a parameter calls its listeners last to first, so the store hears of a change after the processor.
    */
    ParameterStore (juce::AudioProcessor&, std::vector<std::unique_ptr<juce::RangedAudioParameter>>);

    juce::RangedAudioParameter& parameter (int index) const noexcept { return *parameters[(std::size_t) index]; }

    float operator[] (int index) const noexcept { return values[(std::size_t) index].load (std::memory_order_relaxed); }
    const std::atomic<float>& value (int index) const noexcept { return values[(std::size_t) index]; }

    /** The same for a slot's kind, which the engine asks of every slot in each block after a change: these lie side by
     * side. */
    float kindOf (int slot) const noexcept { return kinds[(std::size_t) slot].load (std::memory_order_relaxed); }

    /** Moves on after every change of a value, so that a reader that finds it where it was may keep what it read. */
    std::uint64_t changeCount() const noexcept { return changes.load (std::memory_order_acquire); }

    /** Any thread. Neither tells the object or the host. */
    void store (int index, float value) noexcept;
    bool exchange (int index, float& expected, float desired) noexcept;

private:
    void parameterValueChanged (int index, float) override;
    void parameterGestureChanged (int, bool) override {}

    void copyKind (int index) noexcept;

    std::vector<juce::RangedAudioParameter*> parameters;
    std::vector<std::atomic<float>> values;
    std::array<std::atomic<float>, numSlots> kinds {};
    std::atomic<std::uint64_t> changes { 0 };

    // Until it has heard of a change, a value takes the next one however small.
    std::vector<std::atomic<bool>> heard;

    JUCE_DECLARE_NON_COPYABLE (ParameterStore)
};
} // namespace Thudmesh
