#include "tools/host/EditorWindow.h"

#include "tools/host/HostError.h"
#include "tools/host/WindowCapture.h"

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

void EditorWindow::filesDropped (const juce::StringArray& files, int x, int y)
{
    dropRelay.drop (*this, localPointToGlobal (juce::Point { x, y }), files);
}

void EditorWindow::saveScreenshot (const juce::File& png)
{
    const auto image = captureWindow (*this);
    juce::MemoryOutputStream data;

    if (png.isDirectory() || ! image.isValid() || ! juce::PNGImageFormat().writeImageToStream (image, data)
        || ! png.replaceWithData (data.getData(), data.getDataSize()))
        throw HostError ("cannot write " + png.getFullPathName());
}
} // namespace Thudmesh::Host
