#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh
{
/** Tells the host the value that a switch, a choice or a whole number took where it differs from the one sent: a
    switch snaps to 0 or 1, a choice to its item. Else a host would show a setting that the plug-in does not hold.
    A finer step goes unreported: no one hears it, and a host told of a value it did not send takes it for a change.
*/
class HostReadBack
{
public:
    explicit HostReadBack (juce::AudioProcessor&);

    /** Any thread, just after the parameter was sent a normalised value. */
    void noteSent (int index, float sent) noexcept;

    /** On the message thread, where the framework passes it on to the host at once. */
    void report();

private:
    const juce::Array<juce::AudioProcessorParameter*>& parameters;

    // Tells the host and nobody else: the parameter's own listeners would take the value as a change.
    juce::AudioProcessor::ParameterChangeForwarder host;

    std::vector<std::atomic<bool>> pending;
    std::atomic<bool> anyPending { false };
};
} // namespace Thudmesh
