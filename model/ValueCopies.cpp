#include "model/ValueCopies.h"

#include <bit>

namespace Thudmesh
{
void ValueCopies::follow (std::span<std::atomic<float>* const> framework) noexcept
{
    jassert (framework.size() == values.size());
    sources = framework;

    for (int index = 0; index < (int) values.size(); ++index)
        update (index);
}

void ValueCopies::update (int index) noexcept
{
    if ((std::size_t) index >= sources.size())
        return;

    // Two threads may copy at once: whichever stores last sees that the framework has moved on, and copies again.
    const auto& source = *sources[(std::size_t) index];

    for (auto value = source.load (std::memory_order_relaxed);;)
    {
        copy (index, value);

        // Bit for bit, or a NaN would never agree with itself.
        if (const auto now = source.load (std::memory_order_relaxed);
            std::bit_cast<std::uint32_t> (now) == std::bit_cast<std::uint32_t> (value))
            return;
        else
            value = now;
    }
}

void ValueCopies::copy (int index, float value) noexcept
{
    values[(std::size_t) index].store (value, std::memory_order_relaxed);

    if (const ParamRef ref = ParamRef::fromIndex (index); ! ref.isGlobal() && ref.param() == Param::kind)
        kinds[(std::size_t) ref.slot()].store (value, std::memory_order_relaxed);
}
} // namespace Thudmesh
