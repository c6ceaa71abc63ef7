#pragma once

#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The AutoFilter's editor, with buttons for type and slope and a graph of its envelope. */
class AutoFilterEditorOverlay final : public KnobTableOverlay
{
public:
    explicit AutoFilterEditorOverlay (ModuleEditorSources);

    // Buttons 0 to 3 choose the type, 4 to 7 the slope.
    juce::Rectangle<int> getFilterButtonBounds (int button) const;
    juce::String getFilterButtonLabel (int button) const;

    /** What the cutoff or the resonance reaches at the envelope's peak; empty while the envelope leaves it alone. */
    juce::String getEnvelopeTargetText (Param) const;
    juce::Rectangle<int> getEnvelopeTargetBounds (Param) const;

private:
    void placeKnobs() override;
    void placeFilterKnobs (juce::Rectangle<int> area);
    void placeEnvelopeKnobs (juce::Rectangle<int> area);
    void placeInTwoLines (Params upper, Params lower, juce::Rectangle<int> area);
    juce::Rectangle<int> getSwitchBounds (Param) const;
    bool setsWidth (int button) const;
    bool isKnobEnabled (Param) const override;
    bool contentMouseDown (const juce::MouseEvent&) override;
    void paintExtras (juce::Graphics&) override;
    void drawFilterButtons (juce::Graphics&) const;
    void drawEnvelopeGraph (juce::Graphics&) const;
    void drawEnvelopeTarget (juce::Graphics&, Param) const;

    juce::Rectangle<int> filterButtonArea, envelopeGraph;
};

} // namespace Thudmesh
