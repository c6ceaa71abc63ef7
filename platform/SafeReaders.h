#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The framework's readers trust the counts they read and recurse once per level of nesting.
// These check the data first, so that a damaged file cannot exhaust the memory or the stack.

namespace Thudmesh
{
/** The LAYOUT of 64 slots that use everything holds about 2,500. The framework searches a node's properties once
    for each one that it adds, so building a node of many more would take minutes.
*/
inline constexpr size_t maxTreeProperties = 10'000;

/** The framework keeps every distinct name of a node or property in one sorted list, so that each new name moves
    those after it: many new names take time that grows with the square of their number, whichever nodes hold
    them. A full patch names about 2,500 and repeats them in every parameter, pin and preset of a bank.
*/
inline constexpr size_t maxTreeNames = 20'000;

/** Nodes and properties in all. A patch at its fullest holds about 100,500: 25,612 parameters of two properties
    each, some 2,500 LAYOUT keys and 4,225 cables of four, one from every source to every destination. Each of its
    16 pins holds that again, so a whole state holds at most 1.71 million.
*/
inline constexpr size_t maxTreeItems = 2'000'000;

/** Reads the binary tree format. Gives an invalid tree unless the data holds a whole one, with at most
    maxTreeProperties in each node, maxTreeItems in all and maxTreeNames distinct names of nodes and properties.
    A text that is not UTF-8 keeps only its ASCII characters.
*/
juce::ValueTree readTreeSafely (const void* data, size_t size);

/** Gives nothing for text that is not well-formed, nests too deeply, declares a document type, or holds more than
    maxTreeProperties attributes in an element, `maxItems` elements and attributes in all or maxTreeNames distinct
    names of elements and attributes.
*/
std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::String& text, size_t maxItems = maxTreeItems);
std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::File&, size_t maxItems = maxTreeItems);

/** The first element of the file with its attributes and without its content, read only as far as its start tag
    goes, however long that is. Nothing when the file holds no whole start tag in an encoding that keeps ASCII.
*/
std::unique_ptr<juce::XmlElement> readStartTagSafely (const juce::File&);

/** The elements and attributes of an element and everything inside it. */
size_t countXmlItems (const juce::XmlElement&);

/** Converts elements and their attributes, all as text. Text nodes are passed over. Gives an invalid tree when an
    element holds more than maxTreeProperties attributes.
*/
juce::ValueTree treeFromXmlSafely (const juce::XmlElement&);
} // namespace Thudmesh
