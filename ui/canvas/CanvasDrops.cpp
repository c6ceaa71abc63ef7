/*
 * Accepts palette entries, modulation sources and sample files dropped on the canvas. During a
 * drag, markDropTarget() writes the target into marks, from which it is drawn; at the drop it runs
 * again, so the drop follows the same rules as the picture. The marks are cleared before the patch
 * is edited.
 */
#include "plugin/PatchOperations.h"
#include "ui/canvas/ModuleCardComponent.h"
#include "ui/common/DragDescriptions.h"
#include "ui/common/SampleFiles.h"

namespace Thudmesh
{
using DragDescriptions::readPaletteEntry, DragDescriptions::readModSource;

bool PatchCanvasComponent::isInterestedInDragSource (const SourceDetails& details)
{
    return readPaletteEntry (details.description) || readModSource (details.description);
}

/** Marks the cable or the control that a drop here would use. */
void PatchCanvasComponent::markDropTarget (const SourceDetails& details)
{
    refresh(); // the cards know their controls only as of the last frame
    clearDropMarks();

    const auto patch = readPatch();
    const auto point = details.localPosition;

    if (const auto type = readPaletteEntry (details.description))
    {
        // A group cannot go into a cable, so it marks none and addModule() later receives noCable.
        if (type != groupEntry)
            marks.insertCable = findCableNear (patch, point);
    }
    else if (const auto slot = findNodeAt (patch, stack, point, isNode); isSlot (slot) && ! patch[slot].locked)
    {
        // The card looks for its controls in its own coordinates: a point at (130, 90) on a card
        // at (100, 50) becomes (30, 40). A negative result means no control, and then no slot is
        // marked either.
        marks.modDropControl = getCard (slot).findModDropControlAt (point - patch[slot].bounds.getPosition());
        marks.modDropSlot = marks.modDropControl >= 0 ? slot : noSlot;
    }
}

void PatchCanvasComponent::clearDropMarks()
{
    marks.insertCable = noCable;
    marks.modDropSlot = noSlot;
    marks.modDropControl = -1;
}

void PatchCanvasComponent::itemDragMove (const SourceDetails& details)
{
    markDropTarget (details);
    refresh();
}

void PatchCanvasComponent::itemDragExit (const SourceDetails&)
{
    clearDropMarks();
    refresh();
}

void PatchCanvasComponent::itemDropped (const SourceDetails& details)
{
    markDropTarget (details);
    // A copy, because the target is still needed after the marks are cleared.
    const auto target = marks;
    clearDropMarks();

    if (const auto type = readPaletteEntry (details.description))
        addModule (*type, details.localPosition, target.insertCable);
    else if (const auto source = readModSource (details.description); source && target.modDropSlot != noSlot)
        operations.addModulation (*source, target.modDropSlot,
                                  getCard (target.modDropSlot).getModRow (target.modDropControl));

    refresh();
}

bool PatchCanvasComponent::isInterestedInFileDrag (const juce::StringArray& files)
{
    return std::any_of (files.begin(), files.end(), hasSampleFileExtension);
}

void PatchCanvasComponent::filesDropped (const juce::StringArray& files, int x, int y)
{
    if (files.isEmpty())
        return;

    const juce::File file (files[0]);
    const auto patch = readPatch();
    // Cards of other types are passed over, so a sample card lying under one of them can still
    // receive the file.
    const auto slot =
        findNodeAt (patch, stack, { x, y }, [&] (int node) { return patch[node].type.is (UtilityType::sample); });

    // A drop away from the sample cards makes a new module at the pointer. A locked sample card
    // takes the drop but keeps its sample.
    if (slot == noNode)
        edits().addSampleModule (file, { x, y });
    else if (! patch[slot].locked)
        loadSampleAsStep (history, samples, slot, file);

    refresh();
}
} // namespace Thudmesh
