/*
 * Declares the body of one slot's card, which is painted in separate layers. All layers but the
 * overlay take a WatchedInputs, so what they read can be compared again later; makeSnapshot passes
 * those inputs on to the face.
 */
#pragma once

#include "ui/canvas/cards/CardBody.h"
#include "ui/canvas/cards/CardControlSet.h"
#include "ui/canvas/cards/CardSources.h"
#include "ui/canvas/cards/faces/FaceCache.h"
#include "ui/canvas/cards/faces/FaceSnapshot.h"

namespace Thudmesh
{

/** The card of a slot. */
class ModuleCardBody final : public CardBody
{
public:
    ModuleCardBody (CardSources, int slot);

    bool updateControls() override { return controls.rebuildCardControls(); }
    void updateModulation() override;
    bool togglePillAt (juce::Point<int>) override;

    void paintBackdrop (juce::Graphics&, WatchedInputs&) override;
    juce::Rectangle<int> getFaceArea() const override;
    void paintCardFace (juce::Graphics&, WatchedInputs&) override;
    juce::Rectangle<int> getValuesArea() const override;
    void paintValues (juce::Graphics&, WatchedInputs&) override;
    void paintCardOverlay (juce::Graphics&) override;

    CardControlSet controls;

private:
    FaceSnapshot makeSnapshot (WatchedInputs&);

    const FaceSources plugin;
    const LiveParameters& params;
    const int slot;
    // Kept here because snapshots hold it only by reference: it carries what a face remembers from
    // one paint to the next.
    FaceCache faceCache;
};

} // namespace Thudmesh
