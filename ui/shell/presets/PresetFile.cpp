/*
 * Reads preset files as XML and gets or sets the descriptive fields in them. Both readers end in
 * keepIfPreset(), so a caller holds either an element tagged as a preset or null, and getInfo()
 * accepts that null as it is. The setters change only the element in memory and write nothing to
 * disk.
 */
#include "ui/shell/presets/PresetFile.h"

#include "model/LayoutKeys.h"
#include "model/StateIds.h"
#include "platform/SafeReaders.h"

namespace Thudmesh::PresetXml
{

namespace
{
constexpr auto legacyNotesAttribute = "notes";

// A missing attribute reads as an empty string in getInfo(), so removing a value loses nothing.
void setOrRemove (juce::XmlElement& element, const juce::Identifier& attribute, const juce::String& value)
{
    if (value.isEmpty())
        element.removeAttribute (attribute);
    else
        element.setAttribute (attribute, value);
}

std::unique_ptr<juce::XmlElement> keepIfPreset (std::unique_ptr<juce::XmlElement> root)
{
    // The oldest presets are a bare parameter tree.
    if (root != nullptr && (root->hasTagName (StateIds::root) || root->hasTagName (StateIds::parameters)))
        return root;

    return nullptr;
}
} // namespace

std::unique_ptr<juce::XmlElement> read (const juce::File& file)
{
    return keepIfPreset (parseXmlSafely (file));
}

std::unique_ptr<juce::XmlElement> readRoot (const juce::File& file)
{
    auto root = readStartTagSafely (file);
    return root != nullptr ? keepIfPreset (std::move (root)) : read (file); // read whole: another encoding
}

PresetInfo getInfo (const juce::XmlElement* preset)
{
    if (preset == nullptr)
        return {};

    PresetInfo info { preset->getStringAttribute ("artist"), preset->getStringAttribute ("genre"),
                      preset->getStringAttribute ("tags") };

    // An element made from the start tag alone has no LAYOUT child, so its notes can come only
    // from the attribute below.
    if (const auto* layout = preset->getChildByName (StateIds::layout))
        info.notes = layout->getStringAttribute (LayoutKeys::projectNotes);

    if (info.notes.isEmpty())
        info.notes = preset->getStringAttribute (legacyNotesAttribute);

    return info;
}

void setDescription (juce::XmlElement& preset, const PresetInfo& info)
{
    setOrRemove (preset, "artist", info.artist.trim());
    setOrRemove (preset, "genre", info.genre.trim());
    setOrRemove (preset, "tags", info.tags.trim());
}

// Only one place holds the notes afterwards. The attribute is cleared when a LAYOUT takes them, or
// getInfo() would show its old text once the new notes are empty.
void setNotes (juce::XmlElement& preset, const juce::String& notes)
{
    auto* layout = preset.getChildByName (StateIds::layout);

    // Giving a preset a LAYOUT would change what loading it does, so one without keeps the older form.
    setOrRemove (preset, legacyNotesAttribute, layout == nullptr ? notes : juce::String());

    if (layout != nullptr)
        setOrRemove (*layout, LayoutKeys::projectNotes, notes);
}

} // namespace Thudmesh::PresetXml
