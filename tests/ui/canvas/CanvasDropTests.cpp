/*
 * Drops palette entries, modulation sources and sound files on the canvas and checks where they
 * end up. The text of a dragged item, such as "palette:4", says what it is, and the place under
 * the pointer decides whether it joins a cable, a knob or the empty canvas. dragItemTo() stops
 * before the release, so that the marks of the pending drop can be read, while dropItem() does the
 * whole gesture.
 */
#include "model/ModDestinations.h"
#include "tests/ui/canvas/CanvasFixtures.h"

namespace Thudmesh
{
namespace
{
using CanvasDrops = CanvasFixture;

constexpr Point onLastCable { 684, 166 };
} // namespace

TEST_F (CanvasDrops, APaletteEntryGoesIntoTheCableUnderIt)
{
    const auto chain = cables();

    window.dragItemTo ("palette:4", at (onLastCable));
    EXPECT_EQ (canvas.getMarks().insertCable, 2);
    window.release();

    EXPECT_EQ (params.moduleTypeOf (2), typeOf (UtilityType::gain));
    // The card hangs centred under the pointer: half its 240 px width to the left and 28 px up, so
    // 684 - 120 and 166 - 28.
    EXPECT_EQ (cornerOf (2), Point (564, 138));
    EXPECT_EQ (cables(), (Cables { chain[0], chain[1], { 1, 2, 0 }, { 2, outputNode } }));
    EXPECT_EQ (canvas.getMarks().insertCable, noCable);
    EXPECT_EQ (numSteps(), 1);
}

TEST_F (CanvasDrops, AGroupOrADropBesideTheCablesLeavesThemAlone)
{
    const auto chain = cables();

    window.dropItem ("palette:4:25", at (onLastCable));
    window.dropItem ("palette:3:5", at (600, 500));
    window.dropItem ("Palette:1:1", at (200, 500));

    // The group took slots 2 and 3, so the module is in slot 4.
    EXPECT_EQ (params.moduleTypeOf (4), typeOf (DynamicsType::advancedCompressor));
    EXPECT_EQ (cables(), chain);
    EXPECT_EQ (history(), "Add group,Add module");
}

TEST_F (CanvasDrops, AModulationSourceGoesToTheKnobUnderIt)
{
    const auto typeKnob = on (0, 30, 150), cutoffKnob = on (0, 74, 150);
    store (LayoutKeys::locked[1], true);

    // None of these takes a modulation: the knob for the type, bare card, a knob on a locked card,
    // the output node and empty canvas.
    for (const auto spot : { typeKnob, body (0), on (1, 74, 150), on (outputNode, 88, 65), at (700, 500) })
        window.dropItem ("modsrc:11", spot);

    EXPECT_EQ (numSteps(), 0);

    window.dragItemTo ("modsrc:11", cutoffKnob);
    EXPECT_EQ (canvas.getMarks().modDropSlot, 0);
    EXPECT_EQ (canvas.getMarks().modDropControl, 1);
    window.release();

    EXPECT_EQ (params.getInt (Global::mod0Src), 11);
    // The module is stored as its slot plus one, so slot 0 reads as 1.
    EXPECT_EQ (params.getInt (Global::mod0DestModule), 1);
    EXPECT_EQ (params.getInt (Global::mod0DestParam), modRowOf (Param::filterCutoff));
    EXPECT_EQ (canvas.getMarks().modDropSlot, noSlot);
}

TEST_F (CanvasDrops, AFileMakesASampleModule)
{
    const auto broken = scratchFile ("Broken.ogg");
    broken.replaceWithText ("no audio");

    EXPECT_FALSE (canvas.isInterestedInFileDrag ({ scratchFile ("Notes.txt").getFullPathName() }));
    // Two files make one module, from the first, and the extension may be in capitals.
    EXPECT_TRUE (window.dropFiles (
        { soundFile ("Kick.WAV").getFullPathName(), soundFile ("Snare.wav").getFullPathName() }, at (600, 500)));
    // The extension is enough to let a file in: this one holds no audio, yet a module with the
    // plain title is added.
    EXPECT_TRUE (window.dropFiles ({ broken.getFullPathName() }, body (0)));

    EXPECT_EQ (getCardTitle (processor, 2, mainLevel), "M3: Kick"); // the file's name, not its copy's
    EXPECT_EQ (cornerOf (2), Point (480, 472));
    EXPECT_EQ (getCardTitle (processor, 3, mainLevel), "M4: Sample");
    EXPECT_EQ (history(), "Add module,Add module");
}

TEST_F (CanvasDrops, AFileGoesToTheTopmostSampleCardUnlessItIsLocked)
{
    put (2, UtilityType::sample, { 300, 400 });
    put (3, UtilityType::sample, { 310, 410 });
    ready();

    window.dropFiles ({ soundFile ("Kick.wav").getFullPathName() }, at (400, 470));
    store (LayoutKeys::locked[3], true);
    // The locked card on top still shields the one below it, and no new module is made instead.
    window.dropFiles ({ soundFile ("Snare.wav").getFullPathName() }, at (400, 470));

    EXPECT_EQ (processor.getSampleName (2), "");
    EXPECT_EQ (processor.getSampleName (3), "Kick");
    EXPECT_TRUE (patch()[4].type.isEmpty());
    EXPECT_EQ (history(), "Load sample");
}

TEST_F (CanvasDrops, ANewCardCoversNoOther)
{
    const auto coversAnother = [this] (int slot)
    {
        const auto snapshot = patch();

        for (int node = inputNode; node <= outputNode; ++node)
            if (node != slot && snapshot[node].visible && snapshot[node].bounds.intersects (snapshot[slot].bounds))
                return true;

        return false;
    };

    // Each asks for a spot on the Filter's card, or a cable that runs past it.
    window.dropItem ("palette:2:0", body (0));
    EXPECT_FALSE (coversAnother (2)) << "palette";

    // The cards pile up from step to step, so each new one must also avoid those added before it.
    EXPECT_TRUE (window.dropFiles ({ soundFile ("Kick.wav").getFullPathName() }, body (0)));
    EXPECT_FALSE (coversAnother (3)) << "file";

    window.rightClick (header (0));
    Answers::answerMenu ("Duplicate");
    EXPECT_FALSE (coversAnother (4)) << "duplicate";

    window.dropItem ("palette:4", at (onLastCable));
    EXPECT_FALSE (coversAnother (5)) << "insert";

    EXPECT_EQ (history(), "Add module,Add module,Duplicate module,Insert module");
}

} // namespace Thudmesh
