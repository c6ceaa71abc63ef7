#pragma once

#include "tools/host/FileDropRelay.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh::Host
{
/** A desktop window around a plug-in's editor, which also gets the files dropped on the window. Closing it stops
    the message loop.

    It keeps itself and its frame on the work area of its display, moving as the editor grows, and tells the
    plug-in so: the editor may then take any size that the display holds.
*/
class EditorWindow final : public juce::DocumentWindow,
                           public juce::FileDragAndDropTarget,
                           private juce::Timer,
                           private juce::AsyncUpdater
{
public:
    explicit EditorWindow (juce::AudioProcessor&);

    void saveScreenshot (const juce::File& png);

    // The plug-in decides which files it takes.
    bool isInterestedInFileDrag (const juce::StringArray&) override { return dropRelay.isWorking(); }
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
    void childBoundsChanged (juce::Component*) override;
    void timerCallback() override;
    void handleAsyncUpdate() override { keepOnWorkArea(); }

    /** Moves the window, and shrinks the editor if it must, so that the window and its frame lie on the work area. */
    void keepOnWorkArea();

    FileDropRelay dropRelay;
    bool keepingOnWorkArea = false;
    int framelessTicks = 0;
};
} // namespace Thudmesh::Host
