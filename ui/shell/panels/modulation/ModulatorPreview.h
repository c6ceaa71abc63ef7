#pragma once

#include "ui/shell/panels/RingSnapshot.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** The settings that give an envelope its shape. Times are in ms. */
struct EnvelopeShape
{
    bool operator== (const EnvelopeShape&) const = default;

    /** The time across the graph, which gives the sustain a plateau of its own. */
    float totalMs() const noexcept;
    int gridStepMs() const noexcept;

    /** From the start of the attack to the end of the release, as (share of the total time, level 0..1). */
    std::array<juce::Point<float>, 6> corners() const noexcept;

    float attack = 0, hold = 0, decay = 0, sustainPercent = 0, release = 0;
};

/** The graph beside a modulator's controls: an envelope's shape, or what an LFO has put out lately. */
class ModulatorPreview : public juce::Component
{
public:
    void showEnvelope (const EnvelopeShape&);
    void showLfo (const AnalysisRing& history);

    void paint (juce::Graphics&) override;

private:
    void paintTimeGrid (juce::Graphics&, juce::Rectangle<float> graph) const;
    void paintEnvelope (juce::Graphics&) const;
    void paintLfo (juce::Graphics&) const;

    std::optional<EnvelopeShape> envelope;
    RingSnapshot lfoOutput;
};

} // namespace Thudmesh
