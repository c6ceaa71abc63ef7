#pragma once

#include "plugin/SampleSlots.h"
#include "plugin/UndoHistory.h"
#include "ui/common/Dialogs.h"

namespace Thudmesh
{
inline constexpr const char* sampleFilePatterns = "*.wav;*.aiff;*.aif;*.mp3;*.flac;*.ogg";

inline bool hasSampleFileExtension (const juce::String& path)
{
    return juce::File::createFileWithoutCheckingPath (path).hasFileExtension (
        juce::String (sampleFilePatterns).removeCharacters ("*"));
}

inline void chooseSampleFile (juce::Component& owner, std::function<void (const juce::File&)> onChosen)
{
    chooseFile (owner, { "Load sample...", sampleFilePatterns }, std::move (onChosen));
}
/** Loads a file into a slot that holds a Sample module, as one undo step. Nothing changes if it cannot be read. */
inline void loadSampleAsStep (UndoHistory& history, SampleSlots& samples, int slot, const juce::File& file)
{
    history.beginTransaction ("Load sample");
    samples.loadSample (slot, file);
}
} // namespace Thudmesh
