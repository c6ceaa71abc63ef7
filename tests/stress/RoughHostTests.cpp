/*
 * Drives the processor with odd sample rates, block sizes and parameter values, and checks that no
 * sample comes out as NaN or infinite. The fixture tests at the end go further: a second thread
 * keeps rendering blocks while the test's own thread edits the patch, paints cards or closes the
 * editor. Both threads share the processor and three atomics, and playOn() holds the test back
 * until fresh blocks have been rendered. Whether that audio stayed finite is checked once, in the
 * fixture's destructor, after the thread has been joined.
 */
#include "model/ModDestinations.h"
#include "tests/stress/RandomEdits.h"
#include "tests/stress/RoughHost.h"
#include "tests/support/StateTrees.h"
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/canvas/ModuleCardComponent.h"
#include "ui/canvas/PaletteBar.h"
#include "ui/common/OverlayPanel.h"

#include <thread>

namespace Thudmesh
{
namespace
{
/** One of every module on offer, each between input and output. */
void addEveryModule (ThudmeshAudioProcessor& processor)
{
    int slot = 0;

    for (const auto& entry : getModuleCatalogue())
    {
        setModule (processor, slot, entry.type);
        processor.addCable (inputNode, slot, maxCableAmount, 0);
        // The slot moves on only in its last use, so a module and both of its cables share one.
        // Catalogue entry n lands in slot n, which the painting test relies on.
        processor.addCable (slot++, outputNode, 10, 0);
    }
}

/** Hosts like the ends of a range as much as what lies between. */
void automate (juce::AudioProcessorParameter& parameter, juce::Random& random)
{
    // The product runs from -0.2 to 1.2 before the clamp, so about one draw in seven gives exactly
    // 0 and as many give 1: a draw of 0.1 becomes -0.06 and then 0.
    parameter.setValueNotifyingHost (std::clamp (random.nextFloat() * 1.4f - 0.2f, 0.0f, 1.0f));
}

/** The whole editor in a window, while another thread plays audio. */
struct WhilePlaying : EditorTest
{
    WhilePlaying()
    {
        prepare (processor, 48000);

        audioThread = std::thread (
            [this]
            {
                for (; ! shouldStop; ++numBlocks)
                {
                    // The call stands before the &&, so blocks are still rendered after one has
                    // failed, and a failure is never overwritten by a later good block.
                    allFinite = playsFinite (processor, 64) && allFinite;
                    juce::Thread::sleep (1);
                }
            });
    }

    ~WhilePlaying() override
    {
        // The flag has to be set before the join, or the loop would not end. Joining here also
        // stops the rendering before the base class takes the processor away.
        shouldStop = true;
        audioThread.join();
        EXPECT_TRUE (allFinite);
    }

    /** Lets both threads have a turn. */
    void playOn()
    {
        // The count must rise by two, because the first block to finish may have begun before this
        // call. From 10 it waits for 12, and block 12 began after 11 was counted.
        const int seen = numBlocks;
        ASSERT_TRUE (pumpUntil ([&] { return numBlocks > seen + 1; }, 60000));
    }

    PatchCanvasComponent& canvas() const { return *findChild<PatchCanvasComponent> (*editor); }

    std::atomic<bool> shouldStop { false }, allFinite { true };
    std::atomic<int> numBlocks { 0 };
    std::thread audioThread;
};
} // namespace

TEST (RoughHost, AnyRateAndAnyBlockSizeAlsoBeforeAPrepare)
{
    const auto processor = std::make_unique<ThudmeshAudioProcessor>();
    addEveryModule (*processor);
    EXPECT_TRUE (playsFinite (*processor, 300));

    // A rate of 0 comes between valid ones, so the 48000 after it also shows that the processor
    // recovers.
    for (const auto rate : { 22050.0, 192000.0, 44100.0, 96000.0, 0.0, 48000.0 })
    {
        prepare (*processor, rate);

        // prepare() announces 256 frames, so 4099 is about sixteen times what was promised, and 0
        // is an empty block with both note events at frame 0.
        for (const int numFrames : { 0, 1, 7, 255, 256, 4099 })
            EXPECT_TRUE (playsFinite (*processor, numFrames)) << numFrames << " frames at " << rate;
    }
}

TEST (RoughHost, EveryParameterAtRandom)
{
    auto& processor = freshProcessor();
    juce::Random random (1);

    // The drawn source may be the slot itself or a later one, so loops are asked for too. The
    // fixed seed repeats the same patch in each run.
    for (int slot = 0; slot < numSlots; ++slot)
        for (const int source : { inputNode, random.nextInt (numSlots) })
            processor.addCable (source, slot, maxCableAmount, source < 0 ? 0 : random.nextInt (numSplitBands + 1));

    for (int slot = 0; slot < numSlots; ++slot)
        processor.addCable (slot, outputNode, 10, 0);

    for (int round = 0; round < stressRounds (12); ++round)
    {
        // Rounds 0, 4 and 8 prepare at 48000, 22050 and 192000 Hz, and round 12 starts over. The
        // rounds between carry on with what the last block left behind.
        if (round % 4 == 0)
            prepare (processor, std::array { 48000.0, 22050.0, 192000.0 }[(size_t) round / 4 % 3]);

        for (auto* parameter : processor.getParameters())
            automate (*parameter, random);

        EXPECT_TRUE (playsFinite (processor, 300)) << "round " << round;
    }
}

TEST_F (WhilePlaying, ThePatchIsEditedSavedAndLoadedUnderAnOpenEditor)
{
    openEditor();
    RandomEdits edits (processor, 7);
    auto earlier = savedState (processor);

    for (int round = 1; round <= stressRounds (24); ++round)
    {
        edits.makeEdits (6);
        processor.undo();
        playOn();
        juce::File::createFileWithoutCheckingPath (processor.exportCaptureToTempWav()).deleteFile();

        // The present state is saved before the older one is loaded over it. Round 8 goes back to
        // the start, and round 16 to what round 8 had reached.
        if (round % 8 == 0)
            loadState (processor, std::exchange (earlier, savedState (processor)));
    }
}

TEST_F (WhilePlaying, EveryCardAndEveryModuleEditorIsPainted)
{
    addEveryModule (processor);
    processor.addModulation ((int) ModSource::lfo1, 0, modRowOf (Param::wet));
    openEditor();
    playOn();
    snapshotOf (canvas(), 0.25f);

    for (int slot = 0; slot < (int) getModuleCatalogue().size(); ++slot)
    {
        canvas().openEditorForSlot (slot);

        // Slots that show no overlay are passed over. Escape must hide the overlay without
        // deleting it, as the pointer is read once more afterwards.
        if (auto* overlay = findChild<OverlayPanel> (*editor, [] (auto& panel) { return panel.isVisible(); }))
        {
            playOn();
            snapshotOf (*overlay, 0.25f);
            window->pressKey (juce::KeyPress::escapeKey);
            EXPECT_FALSE (overlay->isVisible()) << processor.getModuleDisplayName (slot);
        }
    }
}

TEST_F (WhilePlaying, TheHostClosesTheEditorInTheMiddleOfAnything)
{
    // The button is never released, so the editor is closed in the middle of the drag.
    const auto startDrag = [this] (Spot from)
    {
        window->press (from);

        for (const int distance : { 10, 40, 200 })
            window->dragTo (from.moved (distance, -distance / 4));
    };

    // Looked up at each call, since every interruption gets a new editor with new cards.
    const auto knob = [this] {
        return Spot (*findChild<juce::Slider> (canvas().getCard (0), [] (auto& slider) { return slider.isShowing(); }));
    };

    const std::function<void()> interruptions[] {
        [] {},
        [&] { click ("helpButton"); },
        [&] { window->click (box ("zoomBox")); },
        [&] {
            window->rightClick ({ canvas().getCard (0), 60, 10 });
        },
        [&] {
            window->rightClick ({ canvas(), 600, 450 });
        },
        [&] { window->doubleClick (knob()); },
        [&] { window->tripleClick (knob()); },
        [&] { startDrag (knob()); },
        [&] {
            startDrag ({ canvas().getCard (1), 60, 8 });
        },
        [&] {
            startDrag ({ *findChild<PaletteBar> (*editor), 60, 40 });
        },
    };

    const int numWindows = juce::ComponentPeer::getNumPeers();

    for (const auto& interrupt : interruptions)
    {
        openEditor();
        interrupt();
        playOn();

        editor.reset();
        window.reset();
        // Gives timers and posted messages that outlive the editor the time to run, so that one
        // still pointing to it would show here.
        pumpMessages (450); // longer than a double click waits

        // The difference of the pointers is the index of the interruption: 3 is the right click on
        // a card.
        EXPECT_EQ (juce::ComponentPeer::getNumPeers(), numWindows) << &interrupt - interruptions;
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0) << &interrupt - interruptions;
    }
}
} // namespace Thudmesh
