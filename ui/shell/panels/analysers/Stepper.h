#pragma once

#include "ui/common/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** The analysers' control for a few steps: a label between "-" and "+". */
class Stepper : public juce::Component
{
public:
    Stepper (std::function<juce::String()> getLabel, std::function<void (int direction)> step);

    /** One step down (-1) or up (1); 0 stays. */
    void step (int direction);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    juce::Rectangle<int> minusZone() const;
    juce::Rectangle<int> plusZone() const;

    std::function<juce::String()> getLabel;
    std::function<void (int)> onStep;
};

/** The ground that steppers and the freeze buttons share. */
void paintAnalyserPill (juce::Graphics&, juce::Rectangle<int> area, juce::Colour fill = black (0.3f));

} // namespace Thudmesh
