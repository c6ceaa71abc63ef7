#pragma once

#include <tuple>

namespace Thudmesh
{

template <auto function>
class Memo;

/** Calls a pure function again only when an argument differs, which gives exactly the result of calling it always.

        Memo<&SvfCoefficients::make> design;
        const auto& coefficients = design.get (cutoffHz, resonance, sampleRate);
*/
template <typename Result, typename... Arguments, Result (*function) (Arguments...) noexcept>
class Memo<function>
{
public:
    const Result& get (Arguments... arguments) noexcept
    {
        if (! isFilled || remembered != std::tie (arguments...))
        {
            result = function (arguments...);
            remembered = { arguments... };
            isFilled = true;
        }

        return result;
    }

    /** What `get` gave last. */
    const Result& operator*() const noexcept { return result; }
    const Result* operator->() const noexcept { return &result; }

private:
    Result result {};
    std::tuple<std::remove_cvref_t<Arguments>...> remembered;
    bool isFilled = false;
};

} // namespace Thudmesh
