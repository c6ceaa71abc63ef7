#pragma once

#include "engine/EngineDisplay.h"

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** What the running engine shows the editor, and the few settings that the editor gives it while audio runs. */
class Analysis
{
public:
    virtual ~Analysis() = default;

    virtual EngineDisplay& getDisplay() noexcept = 0;
    virtual const SlotDisplay& getSlotDisplay (int slot) const noexcept = 0;

    /** The host's rate, or 44100 before it has named one. */
    virtual double getSampleRateOrDefault() const noexcept = 0;

    /** Writes the captured clip to a new temporary file. Gives its path, or nothing if there is no clip or no room. */
    virtual juce::String exportCaptureToTempWav() = 0;
};
} // namespace Thudmesh
