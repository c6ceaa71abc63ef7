#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh::Host
{
/** A desktop window around a plug-in's editor. Closing it stops the message loop. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioProcessor&);

    void saveScreenshot (const juce::File& png);

private:
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
};
} // namespace Thudmesh::Host
