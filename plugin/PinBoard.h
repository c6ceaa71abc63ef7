#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Thudmesh
{
/** Whole patches that the user keeps beside the history, to go back to at any time. */
class PinBoard
{
public:
    virtual ~PinBoard() = default;

    /** One child for each pin, oldest first. */
    virtual const juce::ValueTree& getPins() const = 0;

    /** Takes no further pin once there are maxPins. */
    virtual void addPin (const juce::String& name) = 0;
    virtual void removePin (int index) = 0;
    virtual void renamePin (int index, const juce::String& name) = 0;
    virtual void restorePin (int index) = 0;
};
} // namespace Thudmesh
