#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** Whether THUDMESH_WRITE_FIXTURES=1 asks the tests to write their files from the code as it stands. */
bool writesFixtures();

juce::MemoryBlock packed (const juce::MemoryBlock&);
juce::MemoryBlock unpacked (const juce::File&);

/** Writes the data packed into the file, failing the test if it cannot. */
void writeFixture (const juce::File&, const juce::MemoryBlock&);

/** Writes the text into the file when asked to, and otherwise fails at each of the first eight lines that differ
    from the file's and where the counts differ.
*/
void compareLinesWithFixture (const juce::File&, const juce::String& text);
} // namespace Thudmesh
