#pragma once

#include "ui/common/FilterResponse.h"
#include "ui/common/FrequencyLink.h"
#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The Dual Filter's editor: filters A and B and their routing, under a graph of both responses. */
class DualFilterEditorOverlay final : public KnobTableOverlay
{
public:
    explicit DualFilterEditorOverlay (ModuleEditorSources);

    bool isCutoffLinked() const;

    /** Exchanges A and B as one undo step, on a locked slot too. */
    void swapFilters();

    juce::String getCaption (Param) const override;

private:
    /** A response, kept until what it was made from changes. */
    struct FilterCurve
    {
        std::tuple<FilterSettings, double, juce::Rectangle<int>> madeFrom;
        juce::Path path;
    };

    void placeKnobs() override;
    void slotChanged() override;
    void closing() override;
    bool isKnobEnabled (Param) const override;
    void onCutoffChanged (Param cutoff);
    void paintExtras (juce::Graphics&) override;
    void drawResponseGraph (juce::Graphics&);
    void drawFilterCurve (juce::Graphics&, DualFilterUnit);

    juce::TextButton swapButton { "Swap A/B" };
    juce::Rectangle<int> responseGraph, filterBBox;
    std::array<FilterCurve, 2> curves;
    std::optional<FrequencyLink> cutoffLink; // while open
};

} // namespace Thudmesh
