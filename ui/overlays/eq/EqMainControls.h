#pragma once

#include "plugin/Uses.h"
#include "ui/common/BoundKnob.h"
#include "ui/overlays/ModDropTarget.h"

namespace Thudmesh
{

class PatchLayout;
class PatchOperations;

/** The strip of knobs that act on a whole EQ. */
class EqMainControls final : public juce::Component
{
public:
    explicit EqMainControls (Uses<const ShownParameters, PatchLayout>);

    /** An Easy EQ has no Drive knob. Does nothing if the knobs are bound so already. */
    void rebindMainKnobs (int slot, bool easy);
    void unbind();

    std::vector<ModDropTarget> getModDropTargets() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const ShownParameters& shown;
    const LiveParameters& params;
    const PatchLayout& layout;
    juce::OwnedArray<BoundKnob> mainKnobs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqMainControls)
};

} // namespace Thudmesh
