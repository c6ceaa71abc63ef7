/*
 * Takes modulation sources that are dragged onto the knobs of an open module slot. Enter and move
 * events test the pointer against the targets listed by the derived editor and keep the result in
 * dropHighlight, which is painted over the children. A drop clears that highlight, tests its own
 * position afresh and adds the modulation to currentSlot.
 */
#include "ui/overlays/ModDropOverlay.h"

#include "model/LayoutKeys.h"
#include "plugin/Analysis.h"
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "ui/common/DragDescriptions.h"

namespace Thudmesh
{

ModDropOverlay::ModDropOverlay (ModuleEditorSources plugin, const OverlayFrame& frameToUse)
    : OverlayPanel (frameToUse), shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      analysis (plugin.get<Analysis>()), layout (plugin.get<PatchLayout>()), operations (plugin.get<PatchOperations>()),
      history (plugin.get<UndoHistory>())
{}

void ModDropOverlay::closing()
{
    currentSlot = -1;
    dropHighlight = {};
}

bool ModDropOverlay::isSlotLocked() const
{
    // currentSlot is the index here and is -1 while closed, so callers must test isOpen() first.
    return layout.getLayout()[LayoutKeys::locked[currentSlot]];
}

bool ModDropOverlay::isInterestedInDragSource (const SourceDetails& details)
{
    return isOpen() && DragDescriptions::readModSource (details.description).has_value();
}

void ModDropOverlay::itemDragEnter (const SourceDetails& details)
{
    itemDragMove (details);
}

void ModDropOverlay::itemDragMove (const SourceDetails& details)
{
    // True only when the target changed, so moving about within one knob repaints nothing.
    if (isOpen() && findModDropTarget (*this, getModDropTargets(), details.localPosition, dropHighlight))
        repaint();
}

void ModDropOverlay::itemDragExit (const SourceDetails&)
{
    if (std::exchange (dropHighlight, {}).knob != nullptr)
        repaint();
}

void ModDropOverlay::itemDropped (const SourceDetails& details)
{
    itemDragExit (details);

    const auto source = DragDescriptions::readModSource (details.description);

    if (! isOpen() || ! source || isSlotLocked())
        return;

    // The new target starts empty, so a change means that a knob was hit and its modDestId is
    // valid.
    if (ModDropTarget target; findModDropTarget (*this, getModDropTargets(), details.localPosition, target))
        operations.addModulation (*source, currentSlot, target.modDestId);
}

void ModDropOverlay::paintOverChildren (juce::Graphics& g)
{
    drawModDropHighlight (g, *this, dropHighlight);
}

} // namespace Thudmesh
