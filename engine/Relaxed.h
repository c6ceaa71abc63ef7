#pragma once

#include <atomic>

namespace Thudmesh
{

/** A value that the audio thread and the editor share without a lock and without ordering.

    It costs what a plain load or store costs. Unlike std::atomic it is trivial to construct, so it can live in
    zeroed pages that nobody has touched yet.
*/
template <typename Value>
class Relaxed
{
public:
    Relaxed() = default;
    constexpr explicit Relaxed (Value initial) noexcept : value (initial) {}

    Relaxed (const Relaxed&) = delete;
    Relaxed& operator= (const Relaxed&) = delete;

    Value load (std::memory_order order = std::memory_order_relaxed) const noexcept { return Ref (value).load (order); }

    void store (Value newValue, std::memory_order order = std::memory_order_relaxed) noexcept
    {
        Ref (value).store (newValue, order);
    }

    operator Value() const noexcept { return load(); }

    Relaxed& operator= (Value newValue) noexcept
    {
        store (newValue);
        return *this;
    }

private:
    using Ref = std::atomic_ref<Value>;
    static_assert (Ref::is_always_lock_free);

    alignas (Ref::required_alignment) mutable Value value;
};

} // namespace Thudmesh
