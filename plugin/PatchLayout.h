#pragma once

#include "model/LayoutKeys.h"

#include <juce_data_structures/juce_data_structures.h>

namespace Thudmesh
{
/** LAYOUT: where cards sit, groups, names and what else of a patch is no parameter. */
class PatchLayout
{
public:
    virtual ~PatchLayout() = default;

    /** Loads change its contents, never its identity. A change made on it directly is no undo step. */
    virtual juce::ValueTree& getLayout() noexcept = 0;
    virtual const juce::ValueTree& getLayout() const noexcept = 0;

    // Each of these joins the open step.
    virtual void setLayoutProperty (const juce::Identifier& key, const juce::var& value) = 0;
    virtual void removeLayoutProperty (const juce::Identifier& key) = 0;

    void setGroupName (int group, const juce::String& name) { setName (LayoutKeys::groupName[group], name); }
    void setMacroName (int macro, const juce::String& name) { setName (LayoutKeys::macroName[macro], name); }
    void setModuleName (int slot, const juce::String& name) { setName (LayoutKeys::moduleName[slot], name); }
    void setPadAxisName (int axis, const juce::String& name) { setName (LayoutKeys::padAxisName[axis], name); }

    virtual juce::String getModuleName (int slot) const = 0;

    /** "M3", or "M3: Kick bus" once the user has named it. */
    virtual juce::String getModuleTitle (int slot) const = 0;

    /** Like the title, with the module's type in place of a missing name. */
    virtual juce::String getModuleDisplayName (int slot) const = 0;

protected:
    /** An empty name removes the key. */
    virtual void setName (const juce::Identifier& key, const juce::String& name) = 0;
};
} // namespace Thudmesh
