/*
 * Draws cards into images and checks them by the bounds of a colour, by comparing whole pictures
 * or by the area that asks to be repainted. A test sets modules, cables and values through the
 * patch, renders audio where a meter, scope or modulation needs it, and then takes the picture
 * from a stage. The helpers at the top turn pixels into rectangles and curve levels, in
 * coordinates relative to the image they are given. Two tests also save sheets of many cards to be
 * looked at. A few tests check the timing and meter arithmetic without any picture.
 */
#include "tests/support/CardStage.h"
#include "tests/support/Patch.h"
#include "tests/support/RepaintWatch.h"
#include "tests/support/TemporaryUser.h"
#include "ui/canvas/cards/OutputCardBody.h"
#include "ui/canvas/cards/faces/FaceCache.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/MixerFace.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using Area = juce::Rectangle<int>;

// Compares each colour channel by itself and leaves out the alpha.
bool isNear (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

/** The smallest rectangle around the pixels of an area that pass a test. */
Area boundsWhere (Area area, const std::function<bool (int x, int y)>& test)
{
    // Starts empty, and a union with an empty rectangle gives just the other one, so the origin is
    // not drawn in. It stays empty if no pixel passes, which the tests read as "not there".
    Area found;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (test (x, y))
                found = found.getUnion ({ x, y, 1, 1 });

    return found;
}

// The default tolerance takes in blended edges. Tests that measure exact bounds pass 5 or 0
// instead.
Area boundsOfColour (const juce::Image& image, Area area, juce::Colour colour, int tolerance = 50)
{
    return boundsWhere (area, [&] (int x, int y) { return isNear (image.getPixelAt (x, y), colour, tolerance); });
}

/** Whether anything bright is drawn between a card's header and its controls. */
bool hasFace (CardStage& stage, size_t index)
{
    // Cut to the card's own bounds, because faceArea counts from the card's corner and not from
    // the stage's.
    const auto card = stage.createComponentSnapshot (stage.card (index).getCardBounds());
    return ! boundsWhere (faceArea, [&] (int x, int y) { return card.getPixelAt (x, y).getBrightness() > 0.35f; })
                 .isEmpty();
}

// Both images must have the same size, as only the bounds of the first are walked.
bool looksTheSame (const juce::Image& a, const juce::Image& b)
{
    return boundsWhere (a.getBounds(), [&] (int x, int y) { return a.getPixelAt (x, y) != b.getPixelAt (x, y); })
        .isEmpty();
}

/** The level, -1 to 1, at which a curve of this colour crosses a position 0..1 of the face. */
float levelOfCurve (const juce::Image& image, float position, juce::Colour colour)
{
    // Position 0 is at x 4 and position 0.5 at x 120. Level 0 lies at y 70 and a full level is 40
    // pixels, so a curve centred on y 34 reads (70 - 34) / 40 = 0.9. The column reaches one pixel
    // past the face at the top and bottom. If the colour is not found the result is 1.75, which is
    // outside the range and fails every check.
    const auto column = faceArea.withX (4 + (int) (232 * position)).withWidth (1).expanded (0, 1);
    return (70.0f - boundsOfColour (image, column, colour, 90).toFloat().getCentreY()) / 40.0f;
}

CurveTable ramp (float from, float to)
{
    CurveTable table;

    // Entry 64 is halfway and entry 128 is exactly the end value.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = from + (to - from) * (float) i / 128.0f;

    return table;
}

struct CardPicture : testing::Test
{
    CardPicture()
    {
        // Leaves modules 0 and 1 without cables, so that each test adds just the ones it needs.
        processor.removeModuleCables (0);
        processor.removeModuleCables (1);
        patch.render (silence (1)); // clears the meters of the last test
    }

    // A failed ASSERT_TRUE leaves only this function, which therefore has to return void. The test
    // that called it goes on.
    void loadSample (int slot, const std::vector<float>& values)
    {
        ASSERT_TRUE (processor.loadSample (slot, writeWav (scratchFile ("Kick.wav"), monoBuffer (values))));
    }

    Patch patch = Patch::transparent();
    // Refers to the patch's processor, so it must be declared after the patch.
    ThudmeshAudioProcessor& processor = patch.processor;
};
} // namespace

TEST_F (CardPicture, ShowsEveryChangeAtTheNextFrame)
{
    // Each entry names a change, the type that module 0 gets first, and the change itself. The
    // order matters: "input's type" alters module 5, which the entry before it has connected to
    // the mixer.
    const std::tuple<const char*, ModuleType, std::function<void()>> changes[] {
        { "stack", typeOf (UtilityType::gain), [&] { patch.set (Param::stack, 4); } },
        { "freeze", typeOf (UtilityType::phaser), [&] { patch.set (Param::utilPhaserFreeze, true); } },
        { "type", typeOf (UtilityType::pan), [&] { patch.module (0, DynamicsType::gate); } },
        { "meter", typeOf (DynamicsType::gate), [&] { patch.cable (inputNode, 0).settle (0.9f); } },
        { "scope", typeOf (UtilityType::scope), [&] { patch.render (sine (100, 0.5f, 4096)); } },
        { "modulation", typeOf (DistCurveType::softClip),
          [&] {
              patch.set (Global::macro1, 100).modulate (ModSource::macro1, { 0, Param::distDrive }, 50).settle (0);
          } },
        { "curve", typeOf (UtilityType::volumeShaper), [&] { processor.setVolShaperCurve (0, ramp (1, -1)); } },
        { "sample", typeOf (UtilityType::sample), [&] { loadSample (0, steady (0.5f, 500)); } },
        { "trim", typeOf (UtilityType::sample), [&] { patch.set (Param::utilSampleStart, 0.25f); } },
        { "new input", typeOf (UtilityType::mixer), [&] { processor.addCable (5, 0, 50, 0); } },
        { "input's type", typeOf (UtilityType::mixer), [&] { patch.module (5, EqMode::full); } },
        { "bypass", typeOf (UtilityType::fm), [&] { patch.set (Param::bypass, true); } },
    };

    for (const auto& [name, type, change] : changes)
    {
        patch.module (0, type);
        CardStage stage (processor, { 0 });
        const auto before = stage.picture();

        change();
        const auto after = stage.picture();

        EXPECT_FALSE (looksTheSame (before, after)) << name;
        // A new stage has no earlier picture to hold on to, so being equal to it shows that the
        // old card updated everything and not just some part.
        EXPECT_TRUE (looksTheSame (after, CardStage (processor, { 0 }).picture())) << name;
    }
}

TEST_F (CardPicture, RepaintsNothingWhileIdleAndOnlyTheFaceForAMeter)
{
    CardStage stage (processor, { 0, outputNode });
    stage.setVisible (true);

    const auto repaintsAfter = [&] (const std::vector<float>& audio)
    {
        // Brings the stage up to date and paints it before the audio runs, so that what is caught
        // afterwards comes from the audio alone.
        stage.refresh();
        snapshotOf (stage);
        patch.render (audio);

        auto& repaints = RepaintWatch::watch (stage);
        repaints.takeArea();
        stage.refresh();
        // Moved to the card's coordinates to be compared with faceArea. The area is taken before
        // the cached image is cleared, and the watch is not used after that.
        const auto result = repaints.takeArea() - stage.card().getCardBounds().getPosition();
        stage.setCachedComponentImage (nullptr);
        return result;
    };

    for (const auto type : { typeOf (UtilityType::scope), typeOf (EqMode::easy), typeOf (DynamicsType::gate) })
    {
        // The long silence lets meters and scope come to rest, as a reading that is still falling
        // would rightly repaint.
        patch.module (0, type).cable (inputNode, 0).render (silence (5000));
        EXPECT_TRUE (repaintsAfter (silence (1000)).isEmpty());
    }

    // Module 0 is still the gate from the last round, with the input connected, so a loud signal
    // moves its meter.
    const auto meterArea = repaintsAfter (steady (0.9f, 1000));
    EXPECT_TRUE (meterArea.contains (faceArea));
    EXPECT_LT (meterArea.getBottom(), 131) << "the knobs start here";
}

TEST_F (CardPicture, TransferCurvesPassThroughTheRightPoints)
{
    const auto levelAt = [this] (float position)
    { return levelOfCurve (CardStage (processor, { 0 }).picture(), position, ThemeColours::accentOrange); };

    // One pixel is 1 / 40 = 0.025 of a level, so this allows for a little over a pixel and a half.
    constexpr float pixel = 0.04f;

    // The Distortion's axes run to 1.5.
    patch.module (0, DistCurveType::hardClip)
        .set (Param::distDrive, 1)
        .set (Param::distBias, 0)
        .set (Param::distMix, 0);
    // Position 0.95 is an input of 0.9 * 1.5 = 1.35. With the mix at 0 it comes out unchanged, and
    // 1.35 / 1.5 is 0.9 of the face.
    EXPECT_NEAR (levelAt (0.95f), 0.9f, pixel);
    patch.set (Param::distMix, 100);
    EXPECT_NEAR (levelAt (0.95f), 1 / 1.5f, pixel);
    patch.set (Param::distBias, 0.4f);
    EXPECT_NEAR (levelAt (0.5f), 0, pixel);
    // The bias is added before the clipping and taken off after it: 1.35 + 0.4 clips to 1, less
    // 0.4 leaves 0.6. At an input of 0 the two cancel out, as checked above.
    EXPECT_NEAR (levelAt (0.95f), 0.6f / 1.5f, pixel);

    patch.module (0, DistCurveType::waveshape).set (Param::distBias, 0);
    processor.setDistCurve (0, ramp (0.6f, -0.6f));
    // The input of 1.35 is past the end of the drawn curve, whose last value of -0.6 must hold
    // there.
    EXPECT_NEAR (levelAt (0.95f), -0.6f / 1.5f, pixel);

    // The Waveshaper's run to 1.
    patch.module (0, UtilityType::waveshaper).set (Param::utilWaveshaperDrive, 2);
    patch.set (Param::utilWaveshaperCharacter, WaveshaperCharacter::smooth);
    // Position 0.75 is an input of 0.5, which the drive of 2 makes 1.
    EXPECT_NEAR (levelAt (0.75f), std::tanh (1.0f), pixel);
    patch.set (Param::utilWaveshaperMode, WaveshaperMode::fold);
    // Position 0.875 is an input of 0.75, driven to 1.5. The smooth fold turns back at 1 and gives
    // 2 - 1.5 = 0.5, whereas the hard one below jumps to 1.5 - 2 = -0.5.
    EXPECT_NEAR (levelAt (0.875f), 0.5f, pixel);
    patch.set (Param::utilWaveshaperCharacter, WaveshaperCharacter::hard);
    EXPECT_NEAR (levelAt (0.875f), -0.5f, pixel);
}

TEST_F (CardPicture, AGateThatHasSettledReadsFullyOpen)
{
    patch.module (0, DynamicsType::gate).cable (inputNode, 0).set (Param::dynAttack, 50).settle (0.9f, 96000);
    CardStage stage (processor, { 0 });
    const auto caption = [&] { return stage.picture().getClippedImage (faceArea.withHeight (14)); };
    const auto settled = caption();

    // Writes a gain of exactly 1 into the display, with no audio rendered in between to replace
    // it. The caption must not change, so a gain that has only come very close to 1 has to read as
    // fully open already.
    const_cast<SlotDisplay&> (processor.engine.slotDisplay (0)).gateGain = 1.0f;
    EXPECT_TRUE (looksTheSame (settled, caption()));
}

TEST_F (CardPicture, AModulatedValueIsPink)
{
    patch.module (0, UtilityType::gain).set (Global::macro1, 100).settle (0);
    CardStage stage (processor, { 0 });
    // Two controls are 112 wide each, and their badges start at y 90, where the 43 pixels of the
    // knobs end.
    const Area gainBadge (8, 90, 112, 16), mixBadge = gainBadge.translated (112, 0);

    patch.modulate (ModSource::macro1, { 0, Param::wet }, -50).settle (0);
    EXPECT_TRUE (boundsOfColour (stage.picture(), gainBadge, ThemeColours::modPink).isEmpty());
    EXPECT_FALSE (boundsOfColour (stage.picture(), mixBadge, ThemeColours::modPink).isEmpty());
}

TEST_F (CardPicture, MixerFadersAreHitWhereTheyAreDrawn)
{
    patch.module (0, UtilityType::mixer).module (1, UtilityType::bandSplit);
    processor.addCable (inputNode, 0, 100, 0);
    processor.addCable (inputNode, 1, 100, 0);
    // Of the four cables three enter the mixer, with indices 0, 2 and 3. Their faders are 24 wide
    // and 4 apart, 80 in all, which is centred on the card from x 80. A full amount is 68 high, so
    // 50 gives 34 and starts at y 64.
    processor.addCable (1, 0, 50, 1);
    processor.addCable (1, 0, 100, 3);

    const auto picture = CardStage (processor, { 0 }).picture();
    EXPECT_EQ (boundsOfColour (picture, faceArea, ThemeColours::accentGreen, 5).toString(), "80 30 24 68");
    EXPECT_EQ (boundsOfColour (picture, faceArea, ThemeColours::bandLow, 5).toString(), "108 64 24 34");
    EXPECT_EQ (boundsOfColour (picture, faceArea, ThemeColours::bandHigh, 5).toString(), "136 30 24 68");

    // Each fader can be hit 2 pixels beyond either side, so the first reaches from 78 to 105 and
    // the second begins at 106. The result is the index in the list of connections, not the number
    // of the fader, hence 2 after 0.
    for (const auto& [x, cable] : { std::pair { 77, -1 }, { 78, 0 }, { 105, 0 }, { 106, 2 }, { 161, 3 }, { 162, -1 } })
        EXPECT_EQ (findMixerFaderAt (processor.getConnections(), 0, { x, 99 }), cable) << x;
}

TEST_F (CardPicture, AMixerSurvivesDamagedCables)
{
    patch.module (0, UtilityType::mixer);
    CardStage stage (processor, { 0 });

    const Connection cables[] { { std::numeric_limits<int>::max(), 0, 100, 0 },
                                { -7, 0, std::numeric_limits<float>::quiet_NaN(), 2 },
                                { outputNode, 0, 1e30f, -5 } };

    // Hands the cables straight to the card instead of adding them through the processor.
    stage.card().refresh ({}, cables);
    const auto picture = stage.createComponentSnapshot (stage.card().getCardBounds());
    // Three faders still take up 80 pixels, now in the neutral colour because none of the sources
    // is a usable module.
    EXPECT_EQ (boundsOfColour (picture, { 80, 30, 80, 68 }, ThemeColours::accentNeutral, 0).toString(), "80 30 80 68");
}

TEST_F (CardPicture, ACrowdedMixerStaysOnItsCard)
{
    patch.module (0, UtilityType::mixer);
    CardStage stage (processor, { 0 });

    // At the usual 28 pixels per fader, twelve would need 336 on a card that is 240 wide. The
    // search covers the whole stage, so a fader drawn past the card's edge would be found.
    stage.card().refresh ({}, std::vector (12, Connection { inputNode, 0, 100, 0 }));
    const auto picture = snapshotOf (stage);
    const auto faders = boundsOfColour (picture, picture.getBounds(), ThemeColours::accentGreen, 5);

    EXPECT_EQ (faders.getHorizontalRange(), stage.card().getCardBounds().getHorizontalRange());
}

TEST_F (CardPicture, ShowsItsMarksAndVeils)
{
    patch.module (0, UtilityType::pan);
    CardStage stage (processor, { 0 });
    const Area panKnob (8, 47, 112, 63), mixKnob = panKnob.translated (112, 0);
    // Takes a new picture at each call, so a state set on the line before is already in it.
    const auto shows = [&] (Area area, juce::Colour colour)
    { return ! boundsOfColour (stage.picture(), area, colour, 40).isEmpty(); };

    stage.state().modDropControl = 1;
    EXPECT_TRUE (shows (mixKnob, ThemeColours::modPink) && ! shows (panKnob, ThemeColours::modPink));
    stage.state().modDropControl = -1;

    const Area leftEdge (0, 40, 3, 50);
    stage.state().swapRole = CardState::SwapRole::bystander;
    EXPECT_FALSE (shows (leftEdge, ThemeColours::accentGreen));
    stage.state().swapRole = CardState::SwapRole::target;
    EXPECT_TRUE (shows (leftEdge, ThemeColours::accentGreen));
    stage.state().swapRole = CardState::SwapRole::none;

    // Below the veil's word there are only the two badges.
    const Area badges (8, 110, 224, 16);
    // The grey has to be there to begin with, or its absence under the veils would prove nothing.
    ASSERT_TRUE (shows (badges, ThemeColours::accentGrey));
    patch.set (Param::bypass, true);
    EXPECT_FALSE (shows (badges, ThemeColours::accentGrey));
    // Takes the bypass off first, so that the lock has to cover the badges by itself.
    patch.set (Param::bypass, false);
    processor.setLayoutProperty (LayoutKeys::locked[0], true);
    EXPECT_FALSE (shows (badges, ThemeColours::accentGrey));
}

TEST (EnvelopePreview, LastsFiveSecondsFromAChangeWhateverTheClockReads)
{
    // The later starts let the five seconds cross the sign bit or the end of the 32-bit counter:
    // 0xfffffff0 + 4999 wraps to 4983. A plain comparison of the two times would go wrong there.
    for (const juce::uint32 start : { 0u, 0x7ffffff0u, 0x90000000u, 0xfffffff0u })
    {
        EnvelopePreview preview;
        // The first values are only noted, since there is nothing yet that they could differ from.
        preview.note ({ 1, 2, 3, 4 }, start);
        EXPECT_FALSE (preview.isShown (start));

        preview.note ({ 1, 2, 3, 5 }, start);
        // Equal values must not prolong the preview: it still ends 5000 after the change, not
        // 8000.
        preview.note ({ 1, 2, 3, 5 }, start + 3000);
        EXPECT_TRUE (preview.isShown (start + 4999));
        EXPECT_FALSE (preview.isShown (start + 5000));

        // A note after the time is up has to end the preview for good. Judged by the time
        // difference alone, the check below would see 0 and show it again.
        preview.note ({ 1, 2, 3, 5 }, start + 5000);
        EXPECT_FALSE (preview.isShown (start)) << "once the counter has come round";
    }
}

TEST (OutputCard, MetersSpan48Decibels)
{
    // The fill is 1 + dB / 48, held between 0 and 1: a peak of 0.5012 is -6 dB and gives 42 / 48 =
    // 0.875, and 0.0631 is -24 dB and gives a half. The outer two lie beyond the ends of the
    // scale.
    for (const auto& [peak, fill] :
         { std::pair { 4.0f, 1.0f }, { 0.5012f, 0.875f }, { 0.0631f, 0.5f }, { 0.003f, 0.0f } })
        EXPECT_NEAR (outputMeterFill (peak), fill, 0.001f);
}

TEST_F (CardPicture, TheOutputSaysWhyItIsSilent)
{
    const juce::Colour red (0xffe8503c), amber (0xffe8b23c);
    CardStage stage (processor, { outputNode });
    const auto says = [&] (juce::Colour colour) {
        return ! boundsOfColour (stage.picture(), { 4, 213, 168, 18 }, colour).isEmpty();
    };

    // Red stands for no cable into the output at all. Amber stands for a cable whose amount is 0,
    // and an amount of 1 is enough to clear both.
    EXPECT_TRUE (says (red));
    processor.addCable (inputNode, outputNode, 0, 0);
    EXPECT_TRUE (says (amber) && ! says (red));
    processor.setCableAmount (0, 1);
    EXPECT_FALSE (says (amber) || says (red));
}

/** Also the picture to look at after a change: see saveScreenshot. */
TEST_F (CardPicture, EveryTallCardOnTheSheetHasAFace)
{
    // The two nodes come first, so the card of slot n has the index n + 2 on the stage.
    std::vector<int> nodes { inputNode, outputNode };
    int numModules = 0;

    const auto add = [&] (ModuleType type)
    {
        const int slot = numModules++;
        nodes.push_back (slot);
        patch.module (slot, type).cable (inputNode, slot).cable (slot, outputNode, 2);
        return slot;
    };

    const auto modulate = [&] (int slot, Param param) { patch.modulate (ModSource::lfo1, { slot, param }, 60); };

    // A utility's slot is its type's number.
    for (int type = 0; type < numChoices<UtilityType>; ++type)
        add (typeOf (UtilityType (type)));

    for (int type = 0; type < numChoices<DynamicsType>; ++type)
        modulate (add (typeOf (DynamicsType (type))), Param::wet);

    patch.set ({ add (typeOf (DynamicsType::advancedCompressor)), Param::dynAdvMode }, AdvCompressorMode::ott);
    modulate (add (typeOf (EqMode::easy)), Param::eqGain1);
    processor.addEqBand (add (typeOf (EqMode::full)), 300, 12);

    for (const auto type : { FilterType::lowpass, FilterType::combPlus, FilterType::resonatorEven })
        modulate (add (typeOf (type)), Param::filterCutoff);

    for (const auto type : { DistCurveType::clipDistortion, DistCurveType::decimator, DistCurveType::waveshape })
        modulate (add (typeOf (type)), Param::distDrive);

    // These lines address utilities by the number of their type, which is their slot only because
    // the utilities were added before anything else.
    loadSample ((int) UtilityType::sample, sine (3, 0.8f, 48000));
    processor.setVolShaperCurve ((int) UtilityType::volumeShaper, ramp (-1, 1));
    processor.addCable (inputNode, (int) UtilityType::mixer, 80, 0);
    processor.addCable ((int) UtilityType::bandSplit, (int) UtilityType::mixer, 40, 2);
    patch.set ({ (int) UtilityType::gain, Param::stack }, 4)
        .set ({ (int) UtilityType::sample, Param::utilSampleStart }, 0.2f);
    modulate ((int) UtilityType::subGenerator, Param::utilSubGenDecay);
    patch.modulate (ModSource::lfo1, Global::outputGain, 20);

    const int editedSub = add (typeOf (UtilityType::subGenerator));

    // From here on the cards carry a mark or veil and are left out of the check for a face. In
    // order they are locked, bypassed, missing its sample file, collapsed, and then the two that
    // get a state below.
    const int firstMarked = (int) nodes.size();
    processor.setLayoutProperty (LayoutKeys::locked[add (typeOf (UtilityType::sample))], true);
    patch.set ({ add (typeOf (UtilityType::delay)), Param::bypass }, true);
    processor.setLayoutProperty (LayoutKeys::samplePath[add (typeOf (UtilityType::sample))], "gone/kick.wav");
    processor.setLayoutProperty (LayoutKeys::collapsed[add (typeOf (UtilityType::pan))], true);
    add (typeOf (UtilityType::chorus));
    add (typeOf (UtilityType::flanger));

    patch.set (Global::lfo1Amount, 100).noteOn (0).render (sine (55, 0.7f, 6000));

    CardStage stage (processor, nodes, 8);
    snapshotOf (stage); // an envelope shows only when it changes in view
    patch.set ({ editedSub, Param::utilSubGenSustain }, 40).set ({ editedSub, Param::utilSubGenAttack }, 60);
    // Offset 3 is the collapsed pan, 4 the chorus and 5 the flanger, so adding a card in between
    // would shift these marks.
    stage.state ((size_t) firstMarked + 3).swapRole = CardState::SwapRole::source;
    stage.state ((size_t) firstMarked + 4).swapRole = CardState::SwapRole::target;
    stage.state ((size_t) firstMarked + 5).modDropControl = 1;
    stage.refresh();
    saveScreenshot (stage, "all-cards");

    // Starts at 2 to skip the input and output. A card below the tall height passes without a
    // face.
    for (size_t i = 2; i < (size_t) firstMarked; ++i)
        EXPECT_TRUE (stage.card (i).getCardBounds().getHeight() < CardGeometry::tallHeight || hasFace (stage, i))
            << stage.state (i).title;
}

/** The filters and curves that the sheet above has no room for. */
TEST_F (CardPicture, EveryFilterAndCurveHasItsFace)
{
    std::vector<int> slots;
    const auto add = [&] (ModuleType type, Param modulated)
    {
        const int slot = (int) slots.size();
        slots.push_back (slot);
        patch.module (slot, type).cable (inputNode, slot).cable (slot, outputNode, 2);

        if (slot % 3 == 0) // the matrix has room for a third of them
            patch.modulate (ModSource::lfo1, { slot, modulated }, 60);
    };

    for (int type = 0; type < numChoices<FilterType>; ++type)
        add (typeOf (FilterType (type)), Param::filterCutoff);

    for (int type = 0; type < numChoices<DistCurveType>; ++type)
        add (typeOf (DistCurveType (type)), Param::distDrive);

    patch.set (Global::lfo1Amount, 100).render (sine (55, 0.7f, 6000));

    CardStage stage (processor, slots, 7);
    saveScreenshot (stage, "filter-and-distortion-cards");

    // No other nodes are on this stage, so the index of a card is also its slot.
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const auto type = processor.params.moduleTypeOf (slots[i]);
        // These three types must have an empty face, and the comparison below fails in both
        // directions: for a missing curve and for an unexpected one.
        const bool hasNoCurve =
            type.is (FilterType::am) || type.is (FilterType::chorus) || type.is (FilterType::sampleHold);
        EXPECT_EQ (hasFace (stage, i), ! hasNoCurve) << stage.state (i).title << " " << type.variant;
    }
}

} // namespace Thudmesh
