/*
 * Flags stepped parameters whose held value differs from the one sent, then passes the held values
 * to the host when report() runs.
 */
#include "plugin/HostReadBack.h"

#include "model/Parameters.h"

namespace Thudmesh
{
HostReadBack::HostReadBack (juce::AudioProcessor& processor)
    : parameters (processor.getParameters()), host (&processor), pending ((size_t) parameters.size())
{}

namespace
{
bool isStepped (int index) noexcept
{
    return index < numParameters && ParamRef::fromIndex (index).spec().type != ParamSpec::Type::number;
}
} // namespace

void HostReadBack::noteSent (int index, float sent) noexcept
{
    if (isStepped (index) && ! juce::exactlyEqual (sent, parameters.getUnchecked (index)->getValue()))
    {
        // Set before anyPending, so that a report() that sees anyPending also finds this flag.
        pending[(size_t) index] = true;
        anyPending = true;
    }
}

void HostReadBack::report()
{
    // Cleared before the scan, so that a note made during it calls for another report().
    if (! anyPending.exchange (false))
        return;

    for (size_t index = 0; index < pending.size(); ++index)
        if (pending[index].load (std::memory_order_relaxed) && pending[index].exchange (false))
            host.parameterValueChanged ((int) index, parameters.getUnchecked ((int) index)->getValue());
}
} // namespace Thudmesh
