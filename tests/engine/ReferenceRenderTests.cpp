/*
 * Renders a long list of patches and compares each with a stored render, so that a change to the
 * engine's speed cannot change its sound unnoticed. The add functions fill a list of Case rows,
 * each a name and a function that builds a patch; GoogleTest makes one test of each row, and
 * render turns the row into audio. The name also finds the reference file, which holds a selection
 * of frames chosen by storedFrames for writer and reader alike. A second suite renders some of the
 * cases on the plain vector path against the same files. Changing an input, a seed, a helper such
 * as varied or the frame selection therefore calls for new references.
 */
#include "model/ModDestinations.h"
#include "tests/engine/EveryTarget.h"
#include "tests/engine/modules/ModuleTesting.h"
#include "tests/support/EveryModule.h"
#include "tests/support/TemporaryUser.h"

#include <functional>

// Renders that must not change while the engine is made cheaper. Each case is compared with a stored render of the
// code as it stood; with THUDMESH_WRITE_REFERENCES=1 the cases write their references instead.

namespace Thudmesh
{
namespace
{
constexpr int renderLength = 72000; // a second and a half at 48 kHz, for slow LFOs and reverb tails
// An absolute difference per sample, about 120 dB below full scale, so it is equally strict for
// loud and quiet passages.
constexpr float tolerance = 1.0e-6f;

/** Silence, an impulse, a stretch of noise that differs between the channels, then silence for the tails. */
Audio referenceInput()
{
    auto left = silence (renderLength), right = silence (renderLength);
    // The impulse at 0.1 s has 4800 frames to ring before the noise starts at 9600. The noise ends
    // at 48000, which leaves half a second for tails.
    left[4800] = right[4800] = 1.0f;
    const auto noiseLeft = noise (0.5f, 38400, 11), noiseRight = noise (0.5f, 38400, 12);
    std::ranges::copy (noiseLeft, left.begin() + 9600);
    std::ranges::copy (noiseRight, right.begin() + 9600);
    return { std::move (left), std::move (right) };
}

// Long enough for the reset after three silent seconds, a note in the silence after it, and sound again.
constexpr int idleLength = 240000;
// The first noise ends at 9600, so three silent seconds are over at 153600 at the earliest. The
// note at 170000 comes after that, and its end at 182000 still lies before the sound returns here.
// Moving one of these numbers must keep that order.
constexpr int idleSoundAgain = 201600;
constexpr int idleNote = 170000;

/** Noise, then silence through the reset and beyond, then noise again. */
Audio idleInput()
{
    auto left = silence (idleLength), right = silence (idleLength);

    for (const auto start : { 0, idleSoundAgain })
    {
        // Adding the start to the seed gives four different stretches, with seeds 13 and 14 at
        // first and 201613 and 201614 later, so neither the channels nor the two passages repeat
        // each other.
        std::ranges::copy (noise (0.5f, 9600, 13 + start), left.begin() + start);
        std::ranges::copy (noise (0.5f, 9600, 14 + start), right.begin() + start);
    }

    return { std::move (left), std::move (right) };
}

/** The start in full, then every 251st frame (which lands everywhere within a block), then the tail in full. */
std::vector<int> storedFrames (int numFrames)
{
    // For 72000 frames this gives 128 + 286 + 128 = 542 frames. A frame that meets several
    // conditions is taken once, and up to 256 frames are stored without gaps. As 251 is prime, its
    // multiples drift through blocks of any common size.
    std::vector<int> frames;

    for (int frame = 0; frame < numFrames; ++frame)
        if (frame < 128 || frame % 251 == 0 || frame >= numFrames - 128)
            frames.push_back (frame);

    return frames;
}

// The case name is the file name, so renaming a case separates it from its reference.
juce::File referenceFile (const std::string& name)
{
    return juce::File (THUDMESH_REFERENCE_DIR).getChildFile (name + ".ref");
}

constexpr int referenceMagic = 0x46524d54; // "TMRF" as little-endian bytes

void writeReference (const juce::File& file, const Audio& out)
{
    const auto frames = storedFrames (out.size());
    // A juce::FileOutputStream appends to a file that exists, so without this the new reference
    // would end up behind the old one.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk()) << file.getFullPathName();

    // Three integers lead the file: the mark, the length of the render and the number of frames
    // stored per channel. A render of 72000 frames takes 12 + 2 * 542 * 4 = 4348 bytes.
    stream.writeInt (referenceMagic);
    stream.writeInt (out.size());
    stream.writeInt ((int) frames.size());

    // All of the left channel comes first, then all of the right. compareWithReference reads in
    // the same order, so the two loops must change together.
    for (const auto& channel : out.channels)
        for (const auto frame : frames)
            stream.writeFloat (channel[(size_t) frame]);
}

void compareWithReference (const juce::File& file, const Audio& out)
{
    juce::FileInputStream stream (file);
    ASSERT_TRUE (stream.openedOk()) << "No reference: " << file.getFileName()
                                    << " (THUDMESH_WRITE_REFERENCES=1 writes it from the code as it stands)";

    // The frame numbers are not in the file. They are worked out again from the render's length,
    // which is why the length and the count in the header must match before any sample is
    // compared.
    const auto frames = storedFrames (out.size());
    ASSERT_EQ (stream.readInt(), referenceMagic);
    ASSERT_EQ (stream.readInt(), out.size());
    ASSERT_EQ (stream.readInt(), (int) frames.size());

    int numDiffering = 0;
    float largest = 0.0f;
    std::string first;

    for (int channel = 0; channel < 2; ++channel)
        for (const auto frame : frames)
        {
            // Read before anything can skip the rest of the loop, as the stream has to advance by
            // one float for each frame.
            const auto expected = stream.readFloat(), actual = out.channels[channel][(size_t) frame];
            const auto difference = std::abs (actual - expected);

            // NaN on both sides passes, NaN on one side fails. The test is written as "not
            // greater" because two equal infinities differ by NaN: that compares false with the
            // tolerance, so they pass too, whereas `<=` would reject them.
            if (std::isnan (expected) == std::isnan (actual) && ! (difference > tolerance))
                continue;

            // Counts every difference but describes the first, so a failure shows where the sound
            // starts to part and how much of it is affected.
            if (numDiffering++ == 0)
                first = "frame " + std::to_string (frame) + (channel == 0 ? " left" : " right") + ": "
                        + std::to_string (actual) + " where the reference has " + std::to_string (expected);

            // std::max would drop a NaN given as its second argument, and the report would then
            // show too small a difference; infinity keeps it visible.
            largest = std::max (largest, std::isnan (difference) ? std::numeric_limits<float>::infinity() : difference);
        }

    // Both channels have been read by now, so bytes that remain mean that the file was not written
    // with this layout.
    ASSERT_TRUE (stream.isExhausted()) << file.getFileName() << " is longer than its header says";
    EXPECT_EQ (numDiffering, 0) << "first at " << first << "; largest difference " << largest;
}

/** Gives a case what some modules read, the same whatever ran before. */
Patch& equip (Patch& patch)
{
    // A fixed seed gives the same 700 samples each time. They go through a WAV file, so the case
    // also covers loading, and are marked as 44100 Hz.
    auto sample = noise (0.5f, 700, 21);
    patch.processor.loadSample (0, writeWav (scratchFile ("sample.wav"), monoBuffer (sample), 44100));

    for (const auto kind : slotCurveKinds)
        drawLine (patch, kind, 1.0f, -0.8f);

    CurveTable lfoCurve;

    // The argument runs from 0 to nearly 7 radians, a little more than a full turn, so the curve
    // ends near 0.59 and not at its starting value of 0. A drawn LFO therefore jumps where it
    // repeats.
    for (size_t i = 0; i < lfoCurve.size(); ++i)
        lfoCurve[i] = std::sin (7.0f * (float) i / (float) lfoCurve.size()) * 0.9f;

    // Index 0 is the curve of the first LFO, which the LfoDrawn case plays.
    patch.processor.setCurve (CurveKind::lfoCurve, 0, lfoCurve);
    return patch;
}

// A row only describes a render: build runs later, within the test, so whatever it needs has to be
// captured by value.
struct Case
{
    // Serves as test name and as file name, so it must be unique and keep to letters, digits and
    // underscores, as GoogleTest demands of parameter names.
    std::string name;
    std::function<void (Patch&)> build; ///< Of a transparent patch with sample and curves in place.
    bool asNewInstance = false;         ///< Starts from what a new instance has instead.
    bool idles = false;                 ///< Takes `idleInput`.

    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
    // would show the raw bytes of the row.
    friend void PrintTo (const Case& row, std::ostream* stream) { *stream << row.name; }
};

// Keeps the order of modDestinations. varied routes to the first and the last entry, so a new
// destination at either end of a module's list changes what its reference case modulates.
std::vector<Param> destinationsOf (ModuleType type)
{
    std::vector<Param> own;

    for (const auto& destination : modDestinations)
        if (destination.fits (type))
            own.push_back (destination.param);

    return own;
}

Patch& notes (Patch& patch)
{
    // The first note lies within the noise, which runs from 9600 to 48000. The second starts in it
    // and ends 12000 frames after it, so its release is heard without input, with another 12000
    // frames to fade.
    return patch.noteOn (12000, 48).noteOff (30000, 48).noteOn (40000, 55).noteOff (60000, 55);
}

/** Alone between input and output. */
template <typename Type = ModuleType>
Patch& alone (Patch& patch, Type type)
{
    // The default template argument lets callers pass a braced kind and variant, from which no
    // type could be deduced, while an enum such as FilterType still goes through as itself. As the
    // module sits in slot 0, callers can chain settings without naming a slot.
    return patch.module (0, type).cable (inputNode, 0).cable (0, outputNode);
}

/** Modulated by an LFO and a note-triggered envelope, played notes, fed back through a bypassed slot, stacked twice
    and partly wet.
*/
void varied (Patch& patch, ModuleType type)
{
    // Slot 1 closes the loop from slot 0 back to itself at a gain of 0.3. Being bypassed, it
    // should hand the signal on, so the feedback does not depend on how a lowpass sounds.
    alone (patch, type).module (1, FilterType::lowpass).bypassed ({ 1 }).cable (0, 1).cable (1, 0, 0.3f);
    patch.set (Param::stack, 2).set (Param::wet, 70);
    patch.set (Global::env1TriggerMode, EnvTriggerMode::noteTrigger).set (Global::lfo1Trigger, LfoTrigger::retrig);

    // A module without destinations gets no route. With a single one, front and back are the same,
    // and the LFO and the envelope both move it.
    if (const auto own = destinationsOf (type); ! own.empty())
        patch.modulate (ModSource::lfo1, { 0, own.front() }, 50).modulate (ModSource::env1, { 0, own.back() }, 40);

    notes (patch);
}

/** The types there were as the references were written, in the order of kinds and variants. A module added since
    brings tests of its own, so that adding one changes no reference.
*/
std::vector<ModuleType> referencedTypes()
{
    // The counts are written out, 83 types in all, and not taken from the enums. The
    // sixty-four-slot patch picks from this list by index, so a changed count would give it other
    // modules.
    constexpr std::pair<ModuleKind, int> kinds[] {
        { ModuleKind::filter, 21 },  { ModuleKind::distortion, 21 }, { ModuleKind::dynamics, 6 },
        { ModuleKind::utility, 33 }, { ModuleKind::eq, 2 },
    };
    std::vector<ModuleType> types;

    for (const auto [kind, count] : kinds)
        for (int variant = 0; variant < count; ++variant)
            types.push_back ({ kind, variant });

    return types;
}

void addModuleCases (std::vector<Case>& cases)
{
    for (const auto type : referencedTypes())
    {
        // The type is captured by value because the loop has long ended when the case is built.
        cases.push_back ({ identifierOf (type) + "_Defaults", [type] (Patch& patch) { alone (patch, type); } });
        cases.push_back ({ identifierOf (type) + "_Varied", [type] (Patch& patch) { varied (patch, type); } });
    }

    // Those that a note starts, played.
    const std::tuple<ModuleType, Param, float> triggered[] {
        { { ModuleKind::utility, (int) UtilityType::sample }, Param::utilSampleMode, (float) SampleMode::midiTrigger },
        { { ModuleKind::utility, (int) UtilityType::reverb }, Param::utilReverbTrigger, 1 },
        { { ModuleKind::utility, (int) UtilityType::advancedReverb }, Param::utilAdvReverbTrigger, 1 },
        { { ModuleKind::utility, (int) UtilityType::pitchEnvelope }, Param::utilPitchEnvTrigger, 1 },
        { { ModuleKind::utility, (int) UtilityType::autoFilter }, Param::utilAutoFilterTrigger, 1 },
        { { ModuleKind::dynamics, (int) DynamicsType::transientShaper }, Param::dynNoteRetrig, 1 },
    };

    // The trigger is set after alone has placed the module, then the notes are added, so the
    // module is heard both before its first note at 12000 and after it.
    for (const auto& [type, trigger, value] : triggered)
        cases.push_back ({ identifierOf (type) + "_NoteTriggered", [type, trigger, value] (Patch& patch)
                           { notes (alone (patch, type).set (trigger, value)); } });

    // Those that read a second input, given one from a lowpass.
    for (const auto type : { UtilityType::mixer, UtilityType::ringMod, UtilityType::fm })
        cases.push_back ({ identifierOf ({ ModuleKind::utility, (int) type }) + "_SecondInput", [type] (Patch& patch)
                           {
                               // Slot 0 now has two cables: the input directly and the input
                               // through slot 1. With both, the module has a second signal to work
                               // with that differs from the first.
                               alone (patch, type).module (1, FilterType::lowpass).cable (inputNode, 1).cable (1, 0);
                               // The slot is named here, unlike in the settings for slot 0, as the
                               // cutoff belongs to the lowpass.
                               patch.set ({ 1, Param::filterCutoff }, 400);
                           } });

    // Runs over numChoices and not over referencedTypes, so a filter type that is added gets a
    // case here and needs a reference written for it.
    for (int type = 0; type < numChoices<FilterType>; ++type)
        cases.push_back ({ identifierOf ({ ModuleKind::filter, type }) + "_Swept", [type] (Patch& patch)
                           {
                               alone (patch, { ModuleKind::filter, type })
                                   .set (Param::filterReso, 60)
                                   .set (Global::lfo1Rate, 3)
                                   .modulate (ModSource::lfo1, { 0, Param::filterCutoff }, 100);
                           } });
}

void addEqCases (std::vector<Case>& cases)
{
    // Places the bands first and then lets the callback set the rest, so a callback may also
    // replace the frequency. It is called at once and not stored, hence the reference.
    const auto bands = [] (Patch& patch, int count, const std::function<void (Patch&, int)>& band)
    {
        alone (patch, EqMode::full).set (Param::eqBandCount, count);

        for (int i = 0; i < count; ++i)
        {
            // Steps of 0.55 octaves: band 0 lies at 40 Hz, band 1 at about 58.6 Hz and band 15 at
            // about 12.2 kHz. With six bands the last lies near 269 Hz.
            patch.set (eqParam (Param::eqFreq1, i), 40.0 * std::pow (2.0, 0.55 * i));
            band (patch, i);
        }
    };

    // The helper is a local of this function, and the cases outlive it, so they capture a copy; a
    // reference would dangle by the time the patch is built.
    cases.push_back (
        { "EQ16_Bells", [=] (Patch& patch)
          {
              bands (patch, 16,
                     [] (Patch& p, int i)
                     { p.set (eqParam (Param::eqGain1, i), i % 2 ? -6 : 6).set (eqParam (Param::eqQ1, i), 2); });
          } });

    cases.push_back ({ "EQ16_CutsShelvesAndOffsets", [=] (Patch& patch)
                       {
                           bands (patch, 16,
                                  [] (Patch& p, int i)
                                  {
                                      const EqBandType types[] { EqBandType::highPass,  EqBandType::lowShelf,
                                                                 EqBandType::bell,      EqBandType::highShelf,
                                                                 EqBandType::lowPass,   EqBandType::mShape,
                                                                 EqBandType::mResonator };
                                      // The remainders spread the settings over the bands. Seven
                                      // types repeat from band 7 on, while the slope, 3 * i modulo
                                      // 16, takes each value from 0 to 15 once: 0, 3, 6, 9, 12,
                                      // 15, 2 and so on. The gain falls from 9 to -13.5, and bands
                                      // 2, 7 and 12 are bypassed.
                                      p.set (eqParam (Param::eqType1, i), types[i % 7])
                                          .set (eqParam (Param::eqSlope1, i), (3 * i) % 16)
                                          .set (eqParam (Param::eqGain1, i), 9 - 1.5 * i)
                                          .set (eqParam (Param::eqLowGain1, i), -4)
                                          .set (eqParam (Param::eqHighGain1, i), 5)
                                          .set (eqParam (Param::eqResMode1, i), i % 3)
                                          .set (eqParam (Param::eqBypass1, i), i % 5 == 2);
                                  });
                           // Set once for the whole EQ, on top of what the bands have.
                           patch.set (Param::eqOffset, 4).set (Param::eqFreqOffset, -5).set (Param::eqGainOut, -3);
                       } });

    cases.push_back ({ "EQ16_BandFollowsAnLfo", [=] (Patch& patch)
                       {
                           bands (patch, 16,
                                  [] (Patch& p, int i) { p.set (eqParam (Param::eqGain1, i), i % 2 ? -6 : 6); });
                           // Moves the frequency of the first band alone. The other fifteen stand
                           // still, so moving and fixed bands meet in one module.
                           patch.set (Global::lfo1Rate, 4).modulate (ModSource::lfo1, { 0, Param::eqFreq1 }, 80);
                       } });

    cases.push_back (
        { "EQ6_Bells", [=] (Patch& patch)
          {
              bands (patch, 6,
                     [] (Patch& p, int i)
                     { p.set (eqParam (Param::eqGain1, i), i % 2 ? -9 : 6).set (eqParam (Param::eqQ1, i), 0.7); });
          } });
}

void addSweptEffectCases (std::vector<Case>& cases)
{
    // Parameters that a setting does not list keep the module's defaults, so a changed default
    // also changes these renders.
    struct Setting
    {
        const char* name;
        UtilityType type;
        std::vector<std::pair<Param, float>> values;
    };

    const Setting settings[] {
        { "FreeFastDeep",
          UtilityType::phaser,
          { { Param::utilPhaserSync, 0 },
            { Param::utilPhaserRate, 3 },
            { Param::utilPhaserDepth, 100 },
            { Param::utilPhaserFeedback, 90 },
            { Param::utilPhaserMix, 100 } } },
        { "FreeSlowShallow",
          UtilityType::phaser,
          { { Param::utilPhaserSync, 0 },
            { Param::utilPhaserRate, 0.1f },
            { Param::utilPhaserDepth, 20 },
            { Param::utilPhaserFeedback, 0 } } },
        { "FrozenFree",
          UtilityType::phaser,
          { { Param::utilPhaserSync, 0 }, { Param::utilPhaserRate, 2 }, { Param::utilPhaserFreeze, 1 } } },
        { "FreeFastDeep",
          UtilityType::flanger,
          { { Param::utilFlangerSync, 0 },
            { Param::utilFlangerRate, 4 },
            { Param::utilFlangerDepth, 100 },
            { Param::utilFlangerFeedback, 95 },
            { Param::utilFlangerMix, 100 } } },
        { "FreeSlowShallow",
          UtilityType::flanger,
          { { Param::utilFlangerSync, 0 },
            { Param::utilFlangerRate, 0.05f },
            { Param::utilFlangerDepth, 15 },
            { Param::utilFlangerFeedback, 0 } } },
        { "FastDeep",
          UtilityType::chorus,
          { { Param::utilChorusRate, 6 }, { Param::utilChorusDepth, 100 }, { Param::utilChorusMix, 100 } } },
        { "SlowShallow", UtilityType::chorus, { { Param::utilChorusRate, 0.05f }, { Param::utilChorusDepth, 10 } } },
        { "EightWide",
          UtilityType::detuner,
          { { Param::utilDetunerVoices, 8 }, { Param::utilDetunerSpread, 50 }, { Param::utilDetunerWidth, 100 } } },
        { "TwoNarrow",
          UtilityType::detuner,
          { { Param::utilDetunerVoices, 2 }, { Param::utilDetunerSpread, 3 }, { Param::utilDetunerWidth, 0 } } },
    };

    // The module's identifier goes in front of the setting's name, which is what lets FreeFastDeep
    // exist for both phaser and flanger. The row is copied into the lambda, as the array is gone
    // when the case is built.
    for (const auto& setting : settings)
        cases.push_back ({ identifierOf ({ ModuleKind::utility, (int) setting.type }) + "_" + setting.name,
                           [setting] (Patch& patch)
                           {
                               alone (patch, { ModuleKind::utility, (int) setting.type });

                               for (const auto& [param, value] : setting.values)
                                   patch.set (param, value);
                           } });

    // Locked to a song that plays, so the sweep follows its position frame by frame.
    cases.push_back ({ "Utility_Phaser_SyncedToAPlayingSong", [] (Patch& patch)
                       {
                           // The sync parameter is left at its default, unlike in the free-running
                           // cases above, which set it to 0. The song starts between two beats, at
                           // 2.7, so the sweep does not begin at the start of a cycle.
                           alone (patch, { ModuleKind::utility, (int) UtilityType::phaser })
                               .set (Param::utilPhaserDivision, TempoDivision::eighth)
                               .set (Param::utilPhaserDepth, 90)
                               .transport (133, 2.7, true);
                       } });
    cases.push_back ({ "Utility_Flanger_SyncedToAPlayingSong", [] (Patch& patch)
                       {
                           alone (patch, { ModuleKind::utility, (int) UtilityType::flanger })
                               .set (Param::utilFlangerDivision, TempoDivision::quarterTriplet)
                               .transport (97, 1.3, true);
                       } });
    cases.push_back ({ "Utility_AdvancedReverb_LargeDeepNarrow", [] (Patch& patch)
                       {
                           alone (patch, { ModuleKind::utility, (int) UtilityType::advancedReverb })
                               .set (Param::utilAdvReverbMode, AdvReverbMode::space)
                               .set (Param::utilAdvReverbSize, 100)
                               .set (Param::utilAdvReverbDecay, 95)
                               .set (Param::utilAdvReverbDepth, 100)
                               .set (Param::utilAdvReverbPreDelay, 37.3f)
                               .set (Param::utilAdvReverbWidth, 30)
                               .set (Param::utilAdvReverbHighPass, 300)
                               .set (Param::utilAdvReverbLowPass, 5000)
                               .set (Param::utilAdvReverbMix, 100);
                       } });

    // The mode's own name ends the case name, so renaming a mode also calls for renaming its
    // reference. The same holds for the reverb modes below.
    for (int mode = 0; mode < numChoices<AdvReverbMode>; ++mode)
        cases.push_back (
            { std::string ("Utility_AdvancedReverb_") + nameOf (AdvReverbMode (mode)), [mode] (Patch& patch) {
                 alone (patch, { ModuleKind::utility, (int) UtilityType::advancedReverb })
                     .set (Param::utilAdvReverbMode, mode);
             } });

    for (int mode = 0; mode < numChoices<ReverbMode>; ++mode)
        cases.push_back (
            { std::string ("Utility_Reverb_") + nameOf (ReverbMode (mode)), [mode] (Patch& patch) {
                 alone (patch, { ModuleKind::utility, (int) UtilityType::reverb }).set (Param::utilReverbMode, mode);
             } });
}

/** The engine with no module: the master section, and each source of modulation moving the output gain. */
void addEngineCases (std::vector<Case>& cases)
{
    // The return type has to be spelled out: a lambda without it would return a Patch by value,
    // and the settings chained to it would go to a copy.
    const auto through = [] (Patch& patch) -> Patch& { return patch.cable (inputNode, outputNode); };

    cases.push_back ({ "Engine_Empty", through });
    cases.push_back ({ "Engine_Limiter", [=] (Patch& patch)
                       {
                           // The limiter gets a raised output gain and a lowered ceiling, so that
                           // it has something to do. With both at rest the case could pass without
                           // any limiting.
                           through (patch)
                               .set (Global::masterMode, MasterMode::limiter)
                               .set (Global::outputGain, 2)
                               .set (Global::masterCeiling, -6);
                       } });
    cases.push_back ({ "Engine_SoftClip", [=] (Patch& patch) {
                          through (patch).set (Global::masterMode, MasterMode::softClip).set (Global::outputGain, 2);
                      } });
    cases.push_back ({ "Engine_Mono", [=] (Patch& patch) { through (patch).set (Global::masterMono, true); } });
    cases.push_back ({ "Engine_MixWithALowpass", [] (Patch& patch)
                       { alone (patch, FilterType::lowpass).set (Param::filterCutoff, 300).set (Global::mix, 40); } });

    // One row for each source of modulation: the settings it needs, and whether the song plays.
    struct Source
    {
        const char* name;
        ModSource source;
        std::vector<std::pair<Global, float>> values;
        bool playing = false;
    };

    const auto env = [] (int index, EnvTriggerMode mode) -> std::vector<std::pair<Global, float>>
    {
        // The attack depends on the index, 20 for the first envelope and 50 for the second, so the
        // two do not render alike and a mix-up between them shows.
        return { { envParam (Global::env1TriggerMode, index), (float) mode },
                 { envParam (Global::env1Attack, index), 20.0f + 30.0f * (float) index },
                 { envParam (Global::env1Hold, index), 30 },
                 { envParam (Global::env1Decay, index), 200 },
                 { envParam (Global::env1Sustain, index), 40 },
                 { envParam (Global::env1Release, index), 300 } };
    };

    const auto lfo = [] (LfoShape shape, std::vector<std::pair<Global, float>> more = {})
    {
        // The common settings are put in front, so the extra ones are applied last and would win
        // if they named the same parameter.
        more.insert (more.begin(),
                     { { Global::lfo1Shape, (float) shape }, { Global::lfo1Rate, 3 }, { Global::lfo1Phase, 45 } });
        return more;
    };

    // macroParam counts from 0, so index 5 belongs to macro6.
    const Source sources[] {
        { "Macro", ModSource::macro1, { { Global::macro1, 60 } } },
        { "Macro6", ModSource::macro6, { { macroParam (5), 35 } } },
        { "PadX", ModSource::padX, { { Global::padX, 40 } } },
        { "PadY", ModSource::padY, { { Global::padY, -70 } } },
        { "Env1AudioPeak", ModSource::env1, env (0, EnvTriggerMode::audioPeak) },
        { "Env1NoteTrigger", ModSource::env1, env (0, EnvTriggerMode::noteTrigger) },
        { "Env2AudioPeak", ModSource::env2, env (1, EnvTriggerMode::audioPeak) },
        { "Env2NoteTrigger", ModSource::env2, env (1, EnvTriggerMode::noteTrigger) },
        { "LfoSine", ModSource::lfo1, lfo (LfoShape::sine) },
        { "LfoTriangle", ModSource::lfo1, lfo (LfoShape::triangle) },
        { "LfoSquare", ModSource::lfo1, lfo (LfoShape::square) },
        { "LfoRandom", ModSource::lfo1, lfo (LfoShape::random) },
        { "LfoDrawn", ModSource::lfo1, lfo (LfoShape::draw) },
        { "LfoRetrigger", ModSource::lfo1,
          lfo (LfoShape::triangle, { { Global::lfo1Trigger, (float) LfoTrigger::retrig } }) },
        { "LfoOneShot", ModSource::lfo1,
          lfo (LfoShape::sine, { { Global::lfo1Trigger, (float) LfoTrigger::oneShot } }) },
        { "LfoSyncedToAPlayingSong", ModSource::lfo1,
          lfo (LfoShape::sine,
               { { Global::lfo1Sync, 1 }, { Global::lfo1Division, (float) TempoDivision::sixteenthTriplet } }),
          true },
        { "Lfo2",
          ModSource::lfo2,
          { { lfoParam (Global::lfo1Shape, 1), (float) LfoShape::triangle }, { lfoParam (Global::lfo1Rate, 1), 7 } } },
    };

    for (const auto& source : sources)
        cases.push_back ({ std::string ("Engine_") + source.name, [=] (Patch& patch)
                           {
                               // Applied in list order, which the lfo helper relies on.
                               for (const auto& [param, value] : source.values)
                                   patch.set (param, value);

                               if (source.playing)
                                   patch.transport (128, 3.25, true);

                               // All sources get the notes, whether they react or not, and the
                               // route to the output gain makes the source's course audible as the
                               // level of the noise. A source is thus judged without any module in
                               // between.
                               notes (through (patch).modulate (source.source, Global::outputGain, 40));
                           } });
}

/** Through the reset after a silence and on: every filter and distortion, tails, notes and sources that keep time. */
void addIdleCases (std::vector<Case>& cases)
{
    // Marks the row to take idleInput. The prefix keeps the names apart from those of the shorter
    // cases, as with Idle_Patch_Default and Patch_Default, which would otherwise share a file.
    const auto idle = [&] (std::string name, std::function<void (Patch&)> build, bool asNewInstance = false) {
        cases.push_back ({ "Idle_" + std::move (name), std::move (build), asNewInstance, true });
    };
    // On at 170000 and off at 182000, both within the silence, so the engine has to react to a
    // note while no sound comes in.
    const auto noteInSilence = [] (Patch& patch) -> Patch&
    { return patch.noteOn (idleNote, 50).noteOff (idleNote + 12000, 50); };

    idle ("Patch_Default", noteInSilence, true);

    for (int type = 0; type < numChoices<FilterType>; ++type)
        idle (
            identifierOf ({ ModuleKind::filter, type }),
            [=] (Patch& patch) {
                noteInSilence (alone (patch, { ModuleKind::filter, type }).set (Param::stack, 2).set (Param::wet, 80));
            });

    for (int curve = 0; curve < numChoices<DistCurveType>; ++curve)
        idle (identifierOf ({ ModuleKind::distortion, curve }),
              [=] (Patch& patch)
              {
                  alone (patch, { ModuleKind::distortion, curve })
                      .set (Param::distBias, 0.3f)
                      .set (Param::distTone, 40)
                      .set (Param::stack, 2);
              });

    // Filters and distortions have had their cases in the loops above; a second round would give
    // two rows the same name.
    for (const auto type : everyModuleType())
        if (type.kind != ModuleKind::filter && type.kind != ModuleKind::distortion)
            idle (identifierOf (type), [=] (Patch& patch) { noteInSilence (alone (patch, type)); });

    // The LFO has to move on through the silence. Were it held or restarted by the reset, the
    // noise at 201600 would meet the filter at another point of the sweep.
    idle ("FilterFollowsAnLfo",
          [] (Patch& patch)
          {
              alone (patch, FilterType::lowpass)
                  .set (Global::lfo1Rate, 0.7f)
                  .modulate (ModSource::lfo1, { 0, Param::filterCutoff }, 80);
          });
    idle ("FilterFollowsANoteEnvelope",
          [=] (Patch& patch)
          {
              // The envelope waits for notes, and the one note falls in the silence, so its course
              // must come out right although the engine may have been reset just before.
              patch.set (Global::env1TriggerMode, EnvTriggerMode::noteTrigger).set (Global::env1Release, 100);
              noteInSilence (
                  alone (patch, FilterType::bandpass).modulate (ModSource::env1, { 0, Param::filterCutoff }, 70));
          });
    idle ("OutputGainFollowsAnLfo",
          [] (Patch& patch)
          {
              patch.cable (inputNode, outputNode)
                  .set (Global::lfo1Shape, LfoShape::triangle)
                  .set (Global::lfo1Rate, 1.3f)
                  .modulate (ModSource::lfo1, Global::outputGain, 40);
          });
    idle ("LimiterAfterADistortion",
          [] (Patch& patch)
          {
              alone (patch, DistCurveType::hardClip)
                  .set (Global::masterMode, MasterMode::limiter)
                  .set (Global::outputGain, 2)
                  .set (Global::masterCeiling, -6);
          });
    idle ("DryAndMono", [] (Patch& patch)
          { alone (patch, FilterType::highpass).set (Global::mix, 40).set (Global::masterMono, true); });
    // The loop from slot 0 through slot 1 and back at 0.6 carries sound on after the noise has
    // ended, so the reset has to deal with a signal that feeds itself.
    idle ("FeedbackThroughAFilter", [] (Patch& patch)
          { alone (patch, FilterType::resonator).module (1, FilterType::lowpass).cable (0, 1).cable (1, 0, 0.6f); });
}

void addWholePatchCases (std::vector<Case>& cases)
{
    // Builds nothing, as asNewInstance starts it from the standard patch. The sample and the
    // curves are in place even so, because render equips the patches of all cases.
    cases.push_back ({ "Patch_Default", [] (Patch&) {}, true });

    cases.push_back ({ "Patch_SixtyFourSlots", [] (Patch& patch)
                       {
                           const auto types = referencedTypes();

                           for (int slot = 0; slot < numSlots; ++slot)
                           {
                               // Steps of 37 through 83 types meet no type twice in 64 slots, as
                               // the two numbers share no factor. Slots 0 to 3 take entries 0, 37,
                               // 74 and 28, so neighbours tend to be of different kinds.
                               patch.module (slot, types[(size_t) (slot * 37) % types.size()]);
                               // One long chain from the input, with a gain of 0.7 into each third
                               // slot to keep the level in hand.
                               patch.cable (slot == 0 ? inputNode : slot - 1, slot, slot % 3 == 0 ? 0.7f : 1.0f);
                               // Half of the dry signal passes each slot, so a module that gives
                               // no sound cannot cut off the chain behind it.
                               patch.set ({ slot, Param::wet }, 50);
                           }

                           patch.cable (numSlots - 1, outputNode).cable (inputNode, outputNode, 0.5f);
                           notes (patch);
                       } });

    // The input keeps its number of frames, so at this rate it lasts 0.75 s, and notes and noise
    // come twice as fast.
    cases.push_back ({ "Rate_96k", [] (Patch& patch) {
                          varied (patch.rate (96000), { ModuleKind::utility, (int) UtilityType::phaser });
                      } });
    // 97 is prime and does not divide the length: 742 full blocks leave 26 frames over.
    cases.push_back ({ "Block_97", [] (Patch& patch) {
                          varied (patch.blockSize (97), { ModuleKind::utility, (int) UtilityType::flanger });
                      } });
}

// Called once for each suite while GoogleTest registers the tests, before any of them runs. The
// order of the groups does not matter to the references, as these are found by name.
std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    addModuleCases (cases);
    addEqCases (cases);
    addSweptEffectCases (cases);
    addEngineCases (cases);
    addWholePatchCases (cases);
    addIdleCases (cases);
    return cases;
}

class ReferenceRender : public testing::TestWithParam<Case>
{};

Audio render (const Case& row)
{
    Patch patch = row.asNewInstance ? Patch::standard() : Patch::transparent();
    // Equipped before it is built, so a case can still replace a curve or a setting, and can
    // choose rate and block size last.
    row.build (equip (patch));
    return patch.render (row.idles ? idleInput() : referenceInput());
}

TEST_P (ReferenceRender, SoundsAsItDidBeforeTheEngineWasMadeCheaper)
{
    const auto out = render (GetParam());
    const auto file = referenceFile (GetParam().name);

    // Only the exact value 1 writes. A run that writes compares nothing in this suite, so it
    // passes whatever the engine sounds like.
    if (juce::SystemStats::getEnvironmentVariable ("THUDMESH_WRITE_REFERENCES", {}) == "1")
        writeReference (file, out);
    else
        compareWithReference (file, out);
}

/** As a processor sounds whose widest vectors are the plain ones, in the cases whose modules take the vector
    functions, or the master's soft clip.
*/
class ReferenceRenderOnThePlainPath : public testing::TestWithParam<Case>
{};

TEST_P (ReferenceRenderOnThePlainPath, SoundsTheSame)
{
    // Holds for as long as the object lives, so it needs a name: a temporary would be gone before
    // the render starts.
    const OnThePlainPath plainPath;

    // There is no way to write from here. The references come from the suite above, and the plain
    // path has to meet them within the same tolerance.
    compareWithReference (referenceFile (GetParam().name), render (GetParam()));
}

std::vector<Case> casesTakingVectorFunctions()
{
    auto cases = everyCase();
    std::erase_if (cases,
                   [] (const Case& row)
                   {
                       // Picks by case-sensitive parts of the names, so a renamed case can drop
                       // out of this suite without a failure. "Patch_" takes in the whole-patch
                       // cases and Idle_Patch_Default.
                       return std::ranges::none_of (
                           std::array { "Phaser", "Distortion", "Clipper", "SoftClip", "Compressor", "Patch_" },
                           [&] (const char* part) { return row.name.find (part) != std::string::npos; });
                   });
    return cases;
}

// The prefix is left empty and the row's name stands in for the usual running number, so a test
// can be filtered by its case and keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P (, ReferenceRender, testing::ValuesIn (everyCase()),
                          [] (const auto& row) { return row.param.name; });
INSTANTIATE_TEST_SUITE_P (, ReferenceRenderOnThePlainPath, testing::ValuesIn (casesTakingVectorFunctions()),
                          [] (const auto& row) { return row.param.name; });
} // namespace
} // namespace Thudmesh
