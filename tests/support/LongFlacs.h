#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** Writes stereo 16-bit FLAC files of as many frames of a constant as a slot keeps (five minutes at 48 kHz), about
    54 KB each, as long0.flac, long1.flac and so on, and gives their names. They differ only in the checksum of the
    audio, which the readers do not check, so that no two are the same file.
*/
juce::StringArray writeLongFlacs (const juce::File& folder, int count);
} // namespace Thudmesh
