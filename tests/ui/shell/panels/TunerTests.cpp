/*
 * Checks the pitch detector against tones of known frequency, against a slower direct reference
 * and on input without a pitch, then checks the text and colour made from a reading. A new
 * detector is made for each measurement, so no result leans on an earlier one.
 */
#include "tests/support/DirectPitch.h"
#include "tests/support/Patch.h"
#include "ui/shell/panels/analysers/TunerPane.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
constexpr int windowSize = PitchDetector::windowSize;

// The samples must number at least windowSize, since taking a fixed first part of a shorter span
// is undefined.
float pitchOf (const std::vector<float>& samples, double sampleRate = testRate)
{
    return PitchDetector().detectPitch (std::span (samples).first<windowSize>(), sampleRate);
}

/** A bass note with a strong second harmonic and some hiss, that dies away. */
std::vector<float> pluck (double hz, float decayPerSample, double sampleRate)
{
    // The harmonic is stronger than the fundamental, 0.5 to 0.4, so picking the loudest partial
    // would land an octave too high.
    auto samples = noise (0.05f, windowSize);
    const auto first = sine (hz, 0.4f, windowSize, sampleRate), second = sine (2 * hz, 0.5f, windowSize, sampleRate);

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (samples[i] + first[i] + second[i]) * std::exp (-decayPerSample * (float) i);

    return samples;
}
} // namespace

TEST (Tuner, EverySemitoneOfItsRangeReadsAsItsOwnNote)
{
    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        // MIDI notes 23 to 59 are B0 to B3, about 31 to 247 Hz.
        for (int note = 23; note <= 59; ++note)
        {
            const auto hz = juce::MidiMessage::getMidiNoteInHertz (note);
            const auto found = pitchOf (sine (hz, 0.5f, windowSize, rate), rate);

            // The error is allowed in samples of lag, not in Hz. Even for B3 at 44.1 kHz, a lag of
            // 179 samples, a semitone is over 10 samples wide, so one sample cannot change the
            // note.
            EXPECT_NEAR (rate / found, rate / hz, 1.0) << hz << " Hz at " << rate;
            EXPECT_EQ (TunerReading::of (found, 0).note, juce::MidiMessage::getMidiNoteName (note, true, true, 4));
        }
    }
}

TEST (Tuner, AgreesWithTheDirectSums)
{
    for (const auto& [hz, decay, rate] : { std::tuple { 41.2, 0.0f, 44100.0 },
                                           { 61.7, 0.001f, 48000.0 },
                                           { 146.8, 0.004f, 44100.0 },
                                           { 98.0, 0.0005f, 192000.0 } })
    {
        const auto samples = pluck (hz, decay, rate);
        EXPECT_NEAR (rate / pitchOf (samples, rate), directPitchLag (samples, rate), 1.01) << hz;
    }
}

TEST (Tuner, FindsNothingWhereThereIsNoPitch)
{
    auto click = silence (windowSize);
    // After 100 samples of noise the rest is silence.
    std::ranges::copy (noise (1.0f, 100), click.begin());

    EXPECT_EQ (pitchOf (silence (windowSize)), 0.0f);
    EXPECT_EQ (pitchOf (noise (0.5f, windowSize)), 0.0f);
    EXPECT_EQ (pitchOf (noise (0.5f, windowSize), 192000.0), 0.0f) << "the longest lags overlap by a few samples";
    EXPECT_EQ (pitchOf (click), 0.0f) << "rounding noise over no energy";
    EXPECT_EQ (pitchOf (sine (100, 0.5f, windowSize), 2e6), 0.0f) << "no lag is in range";
}

TEST (Tuner, ReadsCentsAndTheWayToTheTarget)
{
    const auto flat = TunerReading::of (54.99f, 0);
    EXPECT_EQ (flat.note, "A1");
    EXPECT_EQ (flat.deviation, "55.0 Hz  0c");
    // The target is a semitone from C, here 0, and the nearest C is three semitones up from A.
    EXPECT_EQ (flat.distanceToTarget, "+300c to target");
    EXPECT_EQ (flat.deviationColour, ThemeColours::accentGreen);

    const auto sharp = TunerReading::of (222.0f, 7);
    EXPECT_EQ (sharp.note, "A3");
    // 222 Hz is 15.67 cents above A3, and cents are cut, not rounded. The nearest G lies 200 +
    // 15.67 cents down, hence -215.
    EXPECT_EQ (sharp.deviation, "222.0 Hz  +15c");
    EXPECT_EQ (sharp.distanceToTarget, "-215c to target");
    EXPECT_EQ (sharp.deviationColour, juce::Colours::orange);

    EXPECT_EQ (TunerReading::of (216.0f, 0).deviationColour, juce::Colours::red);
}

} // namespace Thudmesh
