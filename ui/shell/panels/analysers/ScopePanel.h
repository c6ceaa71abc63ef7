#pragma once

#include "ui/shell/panels/analysers/ScopePane.h"
#include "ui/shell/panels/analysers/SpectrumView.h"
#include "ui/shell/panels/analysers/TunerPane.h"

namespace Thudmesh
{

/** The strip above the canvas: scope, spectrum and tuner. In silence it neither analyses nor repaints. */
class ScopePanel : public juce::Component, private juce::Timer
{
public:
    explicit ScopePanel (Analysis&);

    /** A double click in the spectrum asks for the large analyser. */
    std::function<void()> onOpenSpectrum;

    const SpectrumView& getSpectrum() const noexcept { return spectrum; }

    void timerCallback() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { setHover ({}); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void setHover (std::optional<int> x);
    void repaintSpectrum();
    void paintFreezeButtons (juce::Graphics&) const;

    ScopePane scope;
    SpectrumView spectrum;
    TunerPane tuner;
    Stepper zoomStepper, dbStepper;
    juce::Rectangle<int> freezeButton, peakButton;
    std::optional<int> hoverX;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScopePanel)
};

} // namespace Thudmesh
