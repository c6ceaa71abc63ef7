#include "ui/shell/presets/PresetFile.h"

#include "model/LayoutKeys.h"
#include "model/StateIds.h"
#include "platform/SafeReaders.h"

namespace Thudmesh::PresetXml
{

namespace
{
constexpr auto legacyNotesAttribute = "notes";
constexpr size_t headBytes = 4096;

void setOrRemove (juce::XmlElement& element, const juce::Identifier& attribute, const juce::String& value)
{
    if (value.isEmpty())
        element.removeAttribute (attribute);
    else
        element.setAttribute (attribute, value);
}

/** The root's start tag made an element of its own, or nothing if the text does not hold all of it. */
std::string closedRootTag (std::string_view text)
{
    const auto start = text.find ("<" + StateIds::root.toString().toStdString());
    char openQuote = 0;

    for (auto i = start; i < text.size(); ++i)
    {
        if (openQuote != 0)
            openQuote = text[i] == openQuote ? char {} : openQuote;
        else if (text[i] == '"' || text[i] == '\'')
            openQuote = text[i];
        else if (text[i] == '>' || text[i] == '/')
            return std::string (text.substr (start, i - start)) + "/>";
    }

    return {};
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
    juce::FileInputStream in (file);

    if (in.failedToOpen())
        return nullptr;

    std::array<char, headBytes> head;
    const auto numRead = std::max (0, in.read (head.data(), static_cast<int> (head.size())));
    const auto tag = closedRootTag ({ head.data(), static_cast<size_t> (numRead) });

    if (tag.empty())
        return read (file); // an older root, another encoding or a very long description

    return keepIfPreset (
        parseXmlSafely (juce::String::createStringFromData (tag.data(), static_cast<int> (tag.size()))));
}

PresetInfo getInfo (const juce::XmlElement* preset)
{
    if (preset == nullptr)
        return {};

    PresetInfo info { preset->getStringAttribute ("artist"), preset->getStringAttribute ("genre"),
                      preset->getStringAttribute ("tags") };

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

void setNotes (juce::XmlElement& preset, const juce::String& notes)
{
    auto* layout = preset.getChildByName (StateIds::layout);

    // Giving a preset a LAYOUT would change what loading it does, so one without keeps the older form.
    setOrRemove (preset, legacyNotesAttribute, layout == nullptr ? notes : juce::String());

    if (layout != nullptr)
        setOrRemove (*layout, LayoutKeys::projectNotes, notes);
}

} // namespace Thudmesh::PresetXml
