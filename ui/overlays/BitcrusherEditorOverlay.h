#pragma once

#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The Bitcrusher's editor, in the order of its signal flow. */
class BitcrusherEditorOverlay final : public KnobTableOverlay
{
public:
    explicit BitcrusherEditorOverlay (ModuleEditorSources);

    juce::String getBadgeText (Param) const override;

private:
    void placeKnobs() override;
};

} // namespace Thudmesh
