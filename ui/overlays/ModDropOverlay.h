#pragma once

#include "plugin/Uses.h"
#include "ui/common/OverlayPanel.h"
#include "ui/overlays/ModDropTarget.h"

#include <vector>

namespace Thudmesh
{

class Analysis;
class LiveParameters;
class PatchLayout;
class PatchOperations;
class ShownParameters;
class UndoHistory;

/** What the editors of module slots use of the plug-in. */
using ModuleEditorSources = Uses<const ShownParameters, Analysis, PatchLayout, PatchOperations, UndoHistory>;

/** The editor of one module slot, whose knobs take dropped modulation sources. */
class ModDropOverlay : public OverlayPanel, public juce::DragAndDropTarget
{
public:
    /** The slot being edited; -1 while closed. */
    int getCurrentSlot() const noexcept { return currentSlot; }

    virtual std::vector<ModDropTarget> getModDropTargets() const = 0;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    void paintOverChildren (juce::Graphics&) override;

protected:
    ModDropOverlay (ModuleEditorSources, const OverlayFrame&);

    /** Forgets the slot: an override must call it. */
    void closing() override;

    bool isSlotLocked() const;

    const ShownParameters& shown;
    const LiveParameters& params;
    Analysis& analysis;
    PatchLayout& layout;
    PatchOperations& operations;
    UndoHistory& history;
    int currentSlot = -1; // set by open(), before show()

private:
    ModDropTarget dropHighlight;
};

} // namespace Thudmesh
