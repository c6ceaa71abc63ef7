#pragma once

#include "ui/shell/panels/RingSnapshot.h"
#include "ui/shell/panels/analysers/PitchDetector.h"
#include "ui/shell/panels/analysers/Stepper.h"

namespace Thudmesh
{

class Analysis;

/** What the tuner says about a frequency. */
struct TunerReading
{
    /** The target is a pitch class, 0 for C; its nearest octave counts. */
    static TunerReading of (float hz, int target);

    juce::String note, deviation, distanceToTarget;
    juce::Colour deviationColour;
};

/** Names the pitch of the master output. */
class TunerPane : public juce::Component
{
public:
    explicit TunerPane (Analysis&);

    void refresh();

    /** In Hz; 0 while there is none. */
    float getPitch() const noexcept { return pitch; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void stepTarget (int direction);

    Analysis& analysis;
    RingSnapshot output;
    PitchDetector detector;
    float pitch = 0;
    int tunerTarget = 0;
    Stepper targetStepper;
};

} // namespace Thudmesh
