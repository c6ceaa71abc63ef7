#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The framework's readers trust the counts they read and recurse once per level of nesting.
// These check the data first, so that a damaged file cannot exhaust the memory or the stack.

namespace Thudmesh
{
/** Reads the binary tree format. Gives an invalid tree unless the data holds a whole one.
    A text that is not UTF-8 keeps only its ASCII characters.
*/
juce::ValueTree readTreeSafely (const void* data, size_t size);

/** Gives nothing for text that is not well-formed, nests too deeply or declares a document type. */
std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::String& text);
std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::File&);

/** Converts elements and their attributes, all as text. Text nodes are passed over. */
juce::ValueTree treeFromXmlSafely (const juce::XmlElement&);
} // namespace Thudmesh
