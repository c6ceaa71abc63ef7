/*
 * Registers with a processor for as long as it lives, counting parameter changes and tracking
 * gestures that have begun but not ended.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh
{
/** Hears what the host would. */
struct HostEar : juce::AudioProcessorListener
{
    // The processor must outlive this object, whose destructor still calls it.
    explicit HostEar (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostEar() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++openGestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { --openGestures; }

    juce::AudioProcessor& processor;
    // openGestures is back at 0 once each begin has had its end.
    int changes = 0, openGestures = 0;
};

} // namespace Thudmesh
