/*
 * Writes and reads the short texts that identify what is being dragged. The prefix tells the sorts
 * apart, so a reader checks it before it parses any number, and each writer and its reader must
 * keep to the same format.
 */
#pragma once

#include "model/ModuleType.h"

#include <juce_core/juce_core.h>

#include <optional>

/** The texts that drags inside the editor carry. A reader gives nothing for a drag of another sort. */
namespace Thudmesh::DragDescriptions
{
inline constexpr const char* palettePrefix = "palette:";
inline constexpr const char* modSourcePrefix = "modsrc:";

inline juce::String forPaletteEntry (ModuleType type)
{
    // Kind 3 with variant 1 gives "palette:3:1".
    return palettePrefix + juce::String ((int) type.kind) + ":" + juce::String (type.variant);
}

inline juce::String forModSource (int source)
{
    return modSourcePrefix + juce::String (source);
}

inline std::optional<ModuleType> readPaletteEntry (const juce::var& description)
{
    const auto text = description.toString();

    if (! text.startsWith (palettePrefix))
        return {};

    // Reading a number stops at the first character that is not a digit: "3:1" gives kind 3, and
    // what follows the colon gives variant 1.
    const auto numbers = text.fromFirstOccurrenceOf (palettePrefix, false, false);
    return ModuleType { ModuleKind (numbers.getIntValue()),
                        numbers.fromFirstOccurrenceOf (":", false, false).getIntValue() };
}

inline std::optional<int> readModSource (const juce::var& description)
{
    const auto text = description.toString();

    if (! text.startsWith (modSourcePrefix))
        return {};

    return text.fromFirstOccurrenceOf (modSourcePrefix, false, false).getIntValue();
}
} // namespace Thudmesh::DragDescriptions
