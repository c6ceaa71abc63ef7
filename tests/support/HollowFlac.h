#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** Writes a 42-byte FLAC file: a stereo 16-bit stream description that declares `declaredFrames` and no audio.
    Files of different `seed` differ in their checksum field.
*/
juce::File writeHollowFlac (const juce::File&, juce::int64 declaredFrames, int seed = 0);
} // namespace Thudmesh
