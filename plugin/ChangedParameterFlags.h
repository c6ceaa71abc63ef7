#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

namespace Thudmesh
{
/** The values that parameters took off the message thread, each with a flag that the next block clears as it tells
    the host. Above every 32 flags sits one bit that says whether any of them is set, so that a block reads one word
    for each 1,024 parameters and visits only the flags that changed. With tens of thousands of parameters, clearing
    every flag word each block was a large part of an instance's audio time.

    The framework's VST3 wrapper holds one in place of its own flag cache, whose members it mirrors.
*/
class ChangedParameterFlags
{
public:
    ChangedParameterFlags() = default;

    explicit ChangedParameterFlags (std::vector<std::uint32_t> ids)
        : paramIds (std::move (ids)), values (paramIds.size()), flags (wordsFor (paramIds.size())),
          summary (wordsFor (flags.size()))
    {}

    std::uint32_t getParamID (std::int32_t index) const noexcept { return paramIds[(std::size_t) index]; }

    /** Any thread. */
    void set (std::int32_t index, float value) noexcept
    {
        const auto at = (std::size_t) index;
        values[at].store (value, std::memory_order_relaxed);
        // The flag before the bit above it, so that whoever sees the bit finds the flag and the value.
        flags[at / bitsPerWord].fetch_or (bitOf (at), std::memory_order_acq_rel);
        summary[at / bitsPerWord / bitsPerWord].fetch_or (bitOf (at / bitsPerWord), std::memory_order_acq_rel);
    }

    /** Calls back with each index set since the last call and its latest value, lowest index first, and clears it.
        A change that arrives meanwhile is told now or at the next call.
    */
    template <typename Callback>
    void ifSet (Callback&& callback)
    {
        for (std::size_t top = 0; top < summary.size(); ++top)
        {
            if (summary[top].load (std::memory_order_relaxed) == 0)
                continue;

            for (auto words = summary[top].exchange (0, std::memory_order_acq_rel); words != 0; words &= words - 1)
            {
                const auto word = top * bitsPerWord + (std::size_t) std::countr_zero (words);

                for (auto bits = flags[word].exchange (0, std::memory_order_acq_rel); bits != 0; bits &= bits - 1)
                {
                    const auto index = word * bitsPerWord + (std::size_t) std::countr_zero (bits);
                    callback ((std::int32_t) index, values[index].load (std::memory_order_relaxed));
                }
            }
        }
    }

private:
    static constexpr std::size_t bitsPerWord = 32;

    static constexpr std::size_t wordsFor (std::size_t count) { return (count + bitsPerWord - 1) / bitsPerWord; }
    static constexpr std::uint32_t bitOf (std::size_t index) { return std::uint32_t { 1 } << (index % bitsPerWord); }

    std::vector<std::uint32_t> paramIds;
    std::vector<std::atomic<float>> values;
    std::vector<std::atomic<std::uint32_t>> flags, summary;
};
} // namespace Thudmesh
