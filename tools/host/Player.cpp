/*
 * Plays the built-in signal in real time, from the sound device's callback if it has exactly two
 * active outputs, and otherwise from a 10 ms timer that fills a buffer of 480 samples and discards
 * it.
 */
#include "tools/host/Player.h"

namespace Thudmesh::Host
{
namespace
{
constexpr int timerIntervalMs = 10;
} // namespace

TimerPlayer::TimerPlayer (juce::AudioProcessor& plugin)
    : performance (plugin, builtInSampleRate), buffer (2, (int) builtInSampleRate * timerIntervalMs / 1000)
{
    startTimer (timerIntervalMs);
}

TimerPlayer::~TimerPlayer()
{
    // The callback uses the members, so it must have ended before they are destroyed.
    stopTimer();
}

Player::Player (juce::AudioProcessor& processor) : plugin (processor)
{
    devices.initialiseWithDefaultDevices (0, 2);
    const auto* device = devices.getCurrentAudioDevice();

    // Adding the callback calls `audioDeviceAboutToStart` first, so `performance` is there for the
    // first block.
    if (device != nullptr && device->getActiveOutputChannels().countNumberOfSetBits() == 2)
        devices.addAudioCallback (this);
    else
        timerPlayer.emplace (plugin);
}

Player::~Player()
{
    devices.removeAudioCallback (this);
}

void Player::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    performance.emplace (plugin, device->getCurrentSampleRate());
}

void Player::audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int numOutputs,
                                               int numFrames, const juce::AudioIODeviceCallbackContext&)
{
    juce::AudioBuffer<float> buffer (outputs, numOutputs, numFrames);
    performance->playBuiltIn (buffer);
}
} // namespace Thudmesh::Host
