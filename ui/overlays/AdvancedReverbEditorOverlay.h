#pragma once

#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The Advanced Reverb's editor, under a sketch of its tail. */
class AdvancedReverbEditorOverlay final : public KnobTableOverlay
{
public:
    explicit AdvancedReverbEditorOverlay (ModuleEditorSources);

private:
    void placeKnobs() override;
    void paintExtras (juce::Graphics&) override;

    juce::Rectangle<int> decayDisplay;
};

} // namespace Thudmesh
