#pragma once

#include "ui/common/OverlayPanel.h"
#include "ui/overlays/ModDropTarget.h"

#include <vector>

namespace Thudmesh
{

class ThudmeshAudioProcessor;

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
    ModDropOverlay (ThudmeshAudioProcessor&, const OverlayFrame&);

    /** Forgets the slot: an override must call it. */
    void closing() override;

    bool isSlotLocked() const;

    ThudmeshAudioProcessor& processor;
    int currentSlot = -1; // set by open(), before show()

private:
    ModDropTarget dropHighlight;
};

} // namespace Thudmesh
