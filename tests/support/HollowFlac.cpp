#include "tests/support/HollowFlac.h"

namespace Thudmesh
{
juce::File writeHollowFlac (const juce::File& file, juce::int64 declaredFrames, int seed)
{
    constexpr juce::uint64 rate = 44100, channels = 2, bits = 16, blockSize = 4096;
    juce::MemoryOutputStream bytes;

    const auto bigEndian = [&] (juce::uint64 value, int numBytes)
    {
        for (int shift = 8 * (numBytes - 1); shift >= 0; shift -= 8)
            bytes.writeByte ((char) (value >> shift));
    };

    bytes.write ("fLaC", 4);
    bigEndian (0x80'000022, 4); // the last metadata block: a stream description of 34 bytes
    bigEndian (blockSize, 2);
    bigEndian (blockSize, 2);
    bigEndian (0, 3); // frame sizes unknown
    bigEndian (0, 3);
    bigEndian (rate << 44 | (channels - 1) << 41 | (bits - 1) << 36 | (juce::uint64) declaredFrames, 8);
    bigEndian ((juce::uint64) seed, 8); // the checksum of the audio, which the readers do not check
    bigEndian (0, 8);

    file.replaceWithData (bytes.getData(), bytes.getDataSize());
    return file;
}
} // namespace Thudmesh
