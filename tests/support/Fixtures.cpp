/*
 * Keeps expected results as gzip files and compares text with them line by line. The environment
 * decides in compareLinesWithFixture() whether a file is rewritten or compared, and both ways go
 * through the same packing, so what is written can be read back.
 */
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace Thudmesh
{
bool writesFixtures()
{
    return juce::SystemStats::getEnvironmentVariable ("THUDMESH_WRITE_FIXTURES", {}) == "1";
}

juce::MemoryBlock packed (const juce::MemoryBlock& data)
{
    juce::MemoryOutputStream out;
    {
        // The compressor writes its last bytes when it is destroyed, so its scope must end before
        // the block is taken from the stream.
        juce::GZIPCompressorOutputStream zip (out, 9);
        zip.write (data.getData(), data.getSize());
    }
    return out.getMemoryBlock();
}

juce::MemoryBlock unpacked (const juce::File& file)
{
    juce::FileInputStream in (file);
    juce::GZIPDecompressorInputStream zip (in);
    juce::MemoryOutputStream out;
    out.writeFromInputStream (zip, -1);
    return out.getMemoryBlock();
}

void writeFixture (const juce::File& file, const juce::MemoryBlock& data)
{
    const auto bytes = packed (data);
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize())) << file.getFullPathName();
}

void compareLinesWithFixture (const juce::File& file, const juce::String& text)
{
    if (writesFixtures())
        return writeFixture (file, { text.toRawUTF8(), text.getNumBytesAsUTF8() });

    ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
    const auto actualLines = juce::StringArray::fromLines (text),
               expectedLines = juce::StringArray::fromLines (unpacked (file).toString());
    int shown = 0;

    // An index past the end of a StringArray gives an empty string, so surplus lines show up as
    // differences. Surplus empty lines do not, which leaves them to the count below.
    for (int index = 0; index < std::max (actualLines.size(), expectedLines.size()) && shown < 8; ++index)
        if (actualLines[index] != expectedLines[index])
        {
            ++shown;
            ADD_FAILURE() << "line " << index << "\nnow: " << actualLines[index] << "\nwas: " << expectedLines[index];
        }

    EXPECT_EQ (actualLines.size(), expectedLines.size());
}
} // namespace Thudmesh
