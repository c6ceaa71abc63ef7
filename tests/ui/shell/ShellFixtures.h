/*
 * Gives the shell tests their files, processor, editor and window. The free functions write small
 * files into the user folder, LibraryTest adds a processor and one factory preset, and EditorTest
 * puts an editor for that processor in a window. Tests then reach controls by component ID, and
 * references to them last only until the editor is closed or opened again.
 */
#pragma once

#include "model/LayoutKeys.h"
#include "platform/UserFolders.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/FakeSystem.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"
#include "ui/shell/presets/PresetStore.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

using namespace Test;
using testing::ElementsAre;
using Names = juce::StringArray;

inline juce::File userFile (const juce::String& path)
{
    return fileInside (getUserFolder(), path);
}

inline juce::File presetFile (const juce::String& name)
{
    return userFile ("Presets/" + name + ".xml");
}

// Replaces the file: deleting first matters because appendText would add to old content.
// File::create also makes missing parent folders, which a preset such as Factory/Init needs.
inline juce::File writeText (const juce::File& file, const juce::String& text)
{
    file.deleteFile();
    file.create();
    file.appendText (text);
    return file;
}

/** A preset without parameters, quick to read. Its project notes are its name, which shows when it is loaded. */
inline juce::File writePreset (const juce::String& name, const juce::String& attributes = {},
                               const juce::String& layoutAttributes = {})
{
    // The name and the attributes go into the XML as they are, so they must not hold quotes or
    // other characters that need escaping.
    return writeText (presetFile (name), "<THUDMESH_STATE " + attributes + "><LAYOUT projectNotes='" + name + "' "
                                             + layoutAttributes + "/></THUDMESH_STATE>");
}

inline void writePresets (const juce::StringArray& names)
{
    for (const auto& name : names)
        writePreset (name);
}

/** A processor with a new patch, and a library that holds one small factory preset. */
struct LibraryTest : testing::Test
{
    LibraryTest() { writePreset ("Factory/Init"); }

    juce::String projectNotes() const { return processor.layoutTree[LayoutKeys::projectNotes]; }

    // Initialised before the constructor body runs, so the processor exists by the time the
    // factory preset is written. The fixture does not own it.
    ThudmeshAudioProcessor& processor = freshProcessor();
};

/** The whole editor in a window. */
struct EditorTest : LibraryTest
{
    // Closes the editor while the base part, with its processor reference, still exists.
    ~EditorTest() override { closeEditor(); }

    void openEditor()
    {
        // Lets go of the former editor first, so there is one at most.
        closeEditor();
        editor.reset (processor.createEditor());
        window.emplace (*editor);
    }

    void closeEditor()
    {
        // The window refers to the editor and has to go before it.
        window.reset();
        editor.reset();
    }

    template <typename Type = juce::Button>
    Type& control (const juce::String& id)
    {
        auto* found = findChild<Type> (*editor, [&] (Type& candidate) { return candidate.getComponentID() == id; });

        // Throws rather than returning null, so a wrong ID ends the test with its name in the
        // message.
        if (found == nullptr)
            throw std::runtime_error ("no control " + id.toStdString());

        return *found;
    }

    juce::ComboBox& box (const juce::String& id) { return control<juce::ComboBox> (id); }
    void click (const juce::String& id) { window->click (control (id)); }

    void choose (const juce::String& boxId, const juce::String& text)
    {
        const auto index = itemsOf (boxId).indexOf (text);
        // A failed ASSERT leaves only this function; the calling test carries on with the old
        // selection.
        ASSERT_GE (index, 0) << text;
        // Notifies synchronously, so listeners have run when this returns.
        box (boxId).setSelectedItemIndex (index, juce::sendNotificationSync);
    }

    juce::StringArray itemsOf (const juce::String& boxId)
    {
        juce::StringArray items;

        for (int i = 0; i < box (boxId).getNumItems(); ++i)
            items.add (box (boxId).getItemText (i));

        return items;
    }

    /** In window pixels. */
    juce::Rectangle<int> boundsOf (const juce::Component& component) const
    {
        return editor->getLocalArea (&component, component.getLocalBounds());
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::optional<TestWindow> window;
};

} // namespace Thudmesh
