/*
 * Checks that a FLAC whose header promises more frames than it holds is refused, both by
 * readAudioFile in this process and by the thudmesh-host program run on the same file, and that a
 * short mono WAV still loads.
 */
#include "tests/support/HollowFlac.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/TestProcessor.h"
#include "tools/host/AudioFiles.h"

#include <gmock/gmock.h>

namespace Thudmesh::Host
{
TEST (HostAudioFiles, DecodeOnlyWhatTheFileHoldsUpToASlotsFrameLimit)
{
    // The header of each declares far more frames than it holds.
    for (const juce::int64 declared : { juce::int64 { 14'400'000 }, juce::int64 { 0x7fff'ffff } })
    {
        const auto hollow = writeHollowFlac (scratchFile ("hollow.flac"), declared);
        EXPECT_THROW (readAudioFile (hollow), std::exception) << declared;

        juce::ChildProcess host;
        const auto out = scratchFile ("out.wav");
        ASSERT_TRUE (host.start (juce::StringArray { juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                                         .getSiblingFile ("thudmesh-host")
                                                         .getFullPathName(),
                                                     "--render", hollow.getFullPathName(), out.getFullPathName() }));
        // Drained before the wait, so that a host blocked on a full output pipe cannot hang the
        // test.
        const auto output = host.readAllProcessOutput();
        host.waitForProcessToFinish (-1);
        EXPECT_EQ (host.getExitCode(), 1u) << output;
        EXPECT_TRUE (output.contains ("hollow.flac")) << output;
        // A refused render must leave no output behind, not even an empty file.
        EXPECT_FALSE (out.exists());
    }

    const auto mono = readAudioFile (writeWav (scratchFile ("mono.wav"), monoBuffer ({ 0.5f, -0.25f })));
    ASSERT_EQ (mono.audio.getNumSamples(), 2);
    // Channel 1 is the second one, so a one-channel file has to come back with its samples there
    // too: frame 1 holds -0.25.
    EXPECT_EQ (mono.audio.getSample (1, 1), -0.25f);
}
} // namespace Thudmesh::Host
