#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** Whether every count that the framework's AIFF and WAV readers trust stays within the chunk that holds it. Gives
    true for a stream in any other format.

    Those readers loop over the notes of an AIFF COMT chunk and the cues of a MARK chunk as many times as the chunk
    says, past its end, and read a WAV label that is shorter than its own header as the whole rest of the file: a
    file of a few bytes can take seconds and tens of megabytes before it is refused.
*/
bool chunkCountsFitTheirChunks (juce::InputStream&);
} // namespace Thudmesh
