#pragma once

#include "ui/common/FrequencyLink.h"
#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The PhatFilter's editor: band-pass, three distortion stages, filter, bass enhancer and compressor. */
class PhatFilterEditorOverlay final : public KnobTableOverlay
{
public:
    explicit PhatFilterEditorOverlay (ModuleEditorSources);

    /** Exchanges the settings of two stages (0 to 2) as one undo step. A locked slot refuses. */
    void swapDistortionStages (int a, int b);

    /** The button in a stage's box that swaps it with another stage. */
    juce::Rectangle<int> getSwapButtonBounds (int stage, int target) const;

    static constexpr int numStages = 3;

private:
    void placeKnobs() override;
    void placeStages (juce::Rectangle<int> section);
    void slotChanged() override;
    void closing() override;
    bool isKnobEnabled (Param) const override;
    bool contentMouseDown (const juce::MouseEvent&) override;
    void paintHeader (juce::Graphics&, const juce::String& title) const override;
    void paintExtras (juce::Graphics&) override;
    void drawSwapButton (juce::Graphics&, int stage, int target) const;
    void onBandpassEdgeChanged (Param edge);

    std::array<juce::Rectangle<int>, numStages> stageBoxes;
    std::optional<FrequencyLink> bandpassLink; // while open
};

} // namespace Thudmesh
