/*
 * Notes which slots had a type parameter changed on the editor's thread, then adjusts the routes
 * into those slots in one deferred pass. Both stages first compare the restore count, so that
 * changes made by a restore are dropped.
 */
#include "ui/shell/panels/modulation/DestinationKeeper.h"

#include "plugin/ShownParameters.h"
#include "plugin/WholePatch.h"
#include "ui/shell/panels/modulation/ModulationRoute.h"

namespace Thudmesh
{

namespace
{
constexpr std::array typeParams { Param::kind, Param::utilKind, Param::eqMode };
} // namespace

DestinationKeeper::DestinationKeeper (Uses<const ShownParameters, WholePatch> plugin)
    : params (plugin.get<const ShownParameters>().getLiveParameters()), patch (plugin.get<const WholePatch>()),
      restoreCount (patch.getRestoreCount())
{
    for (int slot = 0; slot < numSlots; ++slot)
        for (const auto param : typeParams)
            params.object ({ slot, param }).addListener (this);
}

// Mirrors the constructor's loops: a parameter that kept this listener would call a destroyed
// object.
DestinationKeeper::~DestinationKeeper()
{
    for (int slot = 0; slot < numSlots; ++slot)
        for (const auto param : typeParams)
            params.object ({ slot, param }).removeListener (this);
}

// If slot 2 was noted at count 5 and the count is now 6, its mark is cleared. Running this before
// a new edit is noted keeps that edit's own mark.
void DestinationKeeper::forgetRestoredEdits()
{
    const auto now = patch.getRestoreCount();

    if (std::exchange (restoreCount, now) != now)
        editedSlots.reset();
}

void DestinationKeeper::parameterValueChanged (int parameterIndex, float)
{
    // Leaving here also keeps the slot marks on a single thread, so they need no lock.
    if (juce::Thread::getCurrentThreadId() != editorThread)
        return;

    forgetRestoredEdits();
    editedSlots.set ((size_t) ParamRef::fromIndex (parameterIndex).slot());
    triggerAsyncUpdate();
}

void DestinationKeeper::handleAsyncUpdate()
{
    forgetRestoredEdits();

    for (int row = 0; row < numModRows; ++row)
    {
        const ModulationRoute route (params, row);

        if (const auto slot = route.slot(); slot && editedSlots[(size_t) *slot])
            route.fitDestination();
    }

    editedSlots.reset();
}

} // namespace Thudmesh
