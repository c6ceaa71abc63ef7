#pragma once

#include "model/Choices.h"

#include <algorithm>
#include <string_view>

namespace Thudmesh
{
/** For each item of another module's list of filter types, the Filter module's type of that name, else Bypass. */
template <typename Choice>
inline constexpr auto filterTypesByName = []
{
    constexpr auto& names = choiceNames<FilterType>;
    std::array<FilterType, numChoices<Choice>> types {};

    for (std::size_t i = 0; i < types.size(); ++i)
        if (const auto match = std::ranges::find (names, std::string_view (choiceNames<Choice>[i]));
            match != names.end())
            types[i] = FilterType (match - names.begin());

    return types;
}();

template <typename Choice>
constexpr FilterType filterTypeOf (Choice choice) noexcept
{
    return filterTypesByName<Choice>[(std::size_t) choice];
}
} // namespace Thudmesh
