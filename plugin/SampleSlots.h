#pragma once

#include "model/LoadedSample.h"

namespace Thudmesh
{
/** The audio files that Sample modules play, one for each slot. */
class SampleSlots
{
public:
    virtual ~SampleSlots() = default;

    virtual LoadedSample getSample (int slot) const = 0;
    virtual juce::String getSampleName (int slot) const = 0;

    /** The stored path of a sample that could not be loaded, else empty. */
    virtual juce::String getMissingSamplePath (int slot) const = 0;

    /** Gives false, and changes nothing, when the file holds no readable audio. */
    virtual bool loadSample (int slot, const juce::File&) = 0;

    virtual void clearSample (int slot) = 0;
    virtual void copySample (int fromSlot, int toSlot) = 0;
    virtual void setSampleName (int slot, const juce::String& name) = 0;
    virtual void normalizeSample (int slot) = 0;
    virtual void removeSampleDc (int slot) = 0;
};
} // namespace Thudmesh
