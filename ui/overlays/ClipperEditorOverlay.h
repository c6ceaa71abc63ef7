#pragma once

#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The Clip Distortion's editor: its chain of eight stages, in pairs. */
class ClipperEditorOverlay final : public KnobTableOverlay
{
public:
    explicit ClipperEditorOverlay (ModuleEditorSources);

private:
    void placeKnobs() override;
    void paintExtras (juce::Graphics&) override;
};

} // namespace Thudmesh
