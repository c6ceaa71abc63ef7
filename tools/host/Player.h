#pragma once

#include "tools/host/Performance.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace Thudmesh::Host
{
inline constexpr double builtInSampleRate = 48000;

/** Plays the built-in signal through a plug-in in real time, on a timer's thread, to nowhere. */
class TimerPlayer final : private juce::HighResolutionTimer
{
public:
    explicit TimerPlayer (juce::AudioProcessor&);
    ~TimerPlayer() override;

private:
    void hiResTimerCallback() override { performance.playBuiltIn (buffer); }

    Performance performance;
    juce::AudioBuffer<float> buffer;
};

/** Plays the built-in signal through a plug-in to the sound device or, without one, on a timer. */
class Player final : private juce::AudioIODeviceCallback
{
public:
    explicit Player (juce::AudioProcessor&);
    ~Player() override;

private:
    void audioDeviceAboutToStart (juce::AudioIODevice*) override;
    void audioDeviceStopped() override { performance.reset(); }
    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int numOutputs,
                                           int numFrames, const juce::AudioIODeviceCallbackContext&) override;

    juce::AudioProcessor& plugin;
    std::optional<Performance> performance;
    std::optional<TimerPlayer> timerPlayer;
    juce::AudioDeviceManager devices;
};
} // namespace Thudmesh::Host
