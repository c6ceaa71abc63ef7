#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Thudmesh
{

/** Remembers what a painter read, so that asking whether its picture still holds costs a few comparisons. */
class WatchedInputs
{
public:
    /** Returns the function's result, and counts it as changed once the function gives another. */
    template <typename Function>
    auto watch (Function function)
    {
        auto seen = function();
        checks.emplace_back ([function, seen] { return std::not_equal_to<> {}(function(), seen); });
        return seen;
    }

    bool haveChanged() const
    {
        return std::ranges::any_of (checks, [] (const auto& hasChanged) { return hasChanged(); });
    }

    void clear() noexcept { checks.clear(); }

private:
    std::vector<std::function<bool()>> checks;
};

} // namespace Thudmesh
