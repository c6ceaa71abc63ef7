#pragma once

#include "ui/canvas/ModuleCatalogue.h"
#include "ui/canvas/PatchSnapshot.h"

namespace Thudmesh
{
class CurveStore;
class LiveParameters;
class UndoHistory;

/** What the edits change. */
using PatchEditSources =
    Uses<const ShownParameters, PatchLayout, SampleSlots, PatchOperations, UndoHistory, CurveStore>;

/** The edits that take several of the plug-in's operations. Each is one undo step, and none needs a window.

    An edit that makes a module gives its slot. One that is refused gives noSlot and changes nothing.
*/
class PatchEdits
{
public:
    /** New modules join the group in view. */
    explicit PatchEdits (PatchEditSources, int groupInView = mainLevel);

    //== PatchEdits.cpp ================================================================================================
    /** The group entry makes an empty group, and never goes into a cable. */
    int addModule (ModuleType, juce::Point<int> dropPoint, int intoCable = noCable);

    /** The module stays, empty, if the file cannot be read. */
    int addSampleModule (const juce::File&, juce::Point<int> dropPoint);

    int duplicateModule (int slot);
    void removeModule (int slot);
    void insertModule (int slot, int cableIndex);

    //== GroupEdits.cpp ================================================================================================
    /** Gathers the loose modules of the main level. Without any, the group is placed by the view's corner. */
    int moveModulesToNewGroup (const juce::String& name, juce::Point<int> viewPosition = {});

    void deleteGroup (int group);
    juce::String proposeGroupName() const;

private:
    using Cables = std::vector<Connection>;

    PatchSnapshot snapshot() const { return PatchSnapshot ({ shown, layout, samples, operations }, currentGroup); }

    int beginNewModule (const juce::String& transaction, ModuleType, juce::Point<int> dropPoint);
    void setType (int slot, ModuleType);
    void setPosition (int slot, juce::Point<int>);
    void place (int slot, juce::Point<int> cornerAtMainLevel);
    void copyCurves (int from, int to);
    void resetSlot (int slot);
    void insertModuleIntoCable (int slot, int cableIndex);
    void rewire (const std::function<Cables (int index, const Connection&)>& replacementsFor);

    int addGroup (juce::Point<int> dropPoint);
    void createGroup (int group, int groupOut, const juce::String& name, juce::Point<int> corner, int outX);
    void setGroupId (int slot, int group);
    void placeSlotInGroup (int slot, int group);
    void routeThroughGroup (int group, int groupOut);

    const ShownParameters& shown;
    const LiveParameters& params;
    PatchLayout& layout;
    SampleSlots& samples;
    PatchOperations& operations;
    UndoHistory& history;
    CurveStore& curves;
    int currentGroup;
};
} // namespace Thudmesh
