#pragma once

#include <juce_core/juce_core.h>

/*  A preset file is the processor's state tree as XML, with its description in the root's attributes. */
namespace Thudmesh
{

struct PresetInfo
{
    juce::String artist {}, genre {}, tags {}, notes {};

    bool operator== (const PresetInfo&) const = default;
};

namespace PresetXml
{
/** Where older versions, which kept every preset in one folder, recorded the bank. */
inline constexpr auto legacyBankAttribute = "bank";

/** Null when the file does not parse or is no preset. */
std::unique_ptr<juce::XmlElement> read (const juce::File&);

/** The root element alone, however long its start tag: the parameters behind it are over a megabyte. */
std::unique_ptr<juce::XmlElement> readRoot (const juce::File&);

/** Empty for a null preset. */
PresetInfo getInfo (const juce::XmlElement* preset);

/** Sets artist, genre and tags, trimmed; a blank one is removed. */
void setDescription (juce::XmlElement& preset, const PresetInfo&);

void setNotes (juce::XmlElement& preset, const juce::String& notes);
} // namespace PresetXml

} // namespace Thudmesh
