#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The texts that drags inside the editor carry. A reader gives nothing for a
 * drag of another sort. */
namespace Thudmesh::DragDescriptions {
inline constexpr const char *palettePrefix = "palette:";
inline constexpr const char *modSourcePrefix = "modsrc:";

struct PaletteEntry {
  int kind, variant;
};

inline juce::String forPaletteEntry(PaletteEntry entry) {
  return palettePrefix + juce::String(entry.kind) + ":" +
         juce::String(entry.variant);
}

inline juce::String forModSource(int source) {
  return modSourcePrefix + juce::String(source);
}

inline std::optional<PaletteEntry>
readPaletteEntry(const juce::var &description) {
  const auto text = description.toString();

  if (!text.startsWith(palettePrefix))
    return {};

  const auto numbers = text.fromFirstOccurrenceOf(palettePrefix, false, false);
  return PaletteEntry{
      numbers.getIntValue(),
      numbers.fromFirstOccurrenceOf(":", false, false).getIntValue()};
}

inline std::optional<int> readModSource(const juce::var &description) {
  const auto text = description.toString();

  if (!text.startsWith(modSourcePrefix))
    return {};

  return text.fromFirstOccurrenceOf(modSourcePrefix, false, false)
      .getIntValue();
}
} // namespace Thudmesh::DragDescriptions
