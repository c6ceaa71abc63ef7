#pragma once

#include "tools/host/FileDropRelay.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh::Host
{
/** A desktop window around a plug-in's editor, which also gets the files dropped on the window. Closing it stops
    the message loop.
*/
class EditorWindow final : public juce::DocumentWindow, public juce::FileDragAndDropTarget
{
public:
    explicit EditorWindow (juce::AudioProcessor&);

    void saveScreenshot (const juce::File& png);

    // The plug-in decides which files it takes.
    bool isInterestedInFileDrag (const juce::StringArray&) override { return dropRelay.isWorking(); }
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }

    FileDropRelay dropRelay;
};
} // namespace Thudmesh::Host
