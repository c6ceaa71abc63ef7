#include "tools/host/EditorWindow.h"

#include "tools/host/HostError.h"

namespace Thudmesh::Host
{
EditorWindow::EditorWindow (juce::AudioProcessor& plugin)
    : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
{
    auto* editor = plugin.createEditorAndMakeActive();

    if (editor == nullptr)
        throw HostError ("the plug-in did not open its editor");

    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);
    setResizable (editor->isResizable(), false);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

void EditorWindow::saveScreenshot (const juce::File& png)
{
    // The editor draws into a window of its own, which only the window system can read.
    const auto image = juce::createSnapshotOfNativeWindow (getWindowHandle()).convertedToFormat (juce::Image::RGB);
    juce::MemoryOutputStream data;

    if (png.isDirectory() || ! image.isValid() || ! juce::PNGImageFormat().writeImageToStream (image, data)
        || ! png.replaceWithData (data.getData(), data.getDataSize()))
        throw HostError ("cannot write " + png.getFullPathName());
}
} // namespace Thudmesh::Host
