#include "model/LayoutKeys.h"
#include "model/ModDestinations.h"
#include "platform/UserFolders.h"
#include "tests/support/Audio.h"
#include "tests/support/StateTrees.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/Window.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Player.h"
#include "ui/canvas/ModuleCardComponent.h"
#include "ui/canvas/PaletteBar.h"
#include "ui/common/BoundKnob.h"
#include "ui/overlays/ClipperEditorOverlay.h"
#include "ui/shell/panels/modulation/SourceChip.h"
#include "ui/shell/panels/output/HistoryPanel.h"

#include <gmock/gmock.h>

#include <limits>

#if JUCE_LINUX
namespace Thudmesh::Host
{
namespace
{
/** The built bundle playing in the host's window, with xdotool at the pointer and the keys.

    Nothing reaches into the bundle. A twin in this program follows its saved state, and the twin's editor, which is
    never shown, tells where things are.
*/
struct Journey : testing::Test
{
    void SetUp() override { openWindow(); }

    void openWindow()
    {
        window.reset();
        window.emplace (*plugin);
        window->setTopLeftPosition (0, 0);
        pumpMessages (500);
    }

    static juce::String xdotool (const juce::String& arguments)
    {
        juce::ChildProcess process;
        EXPECT_TRUE (process.start ("xdotool " + arguments));
        EXPECT_TRUE (pumpUntil ([&] { return ! process.isRunning(); }, 30000));

        for (int turn = 0; turn < 8; ++turn)
            pumpMessages (10);

        return process.readAllProcessOutput();
    }

    /** A hand is never quite still, and the framework's X11 loop can hold an event back until the next arrives. */
    static void tremble() { xdotool ("mousemove_relative 1 0 mousemove_relative -- -1 0"); }

    static bool eventually (const std::function<bool()>& condition)
    {
        for (int tries = 0; tries < 60; ++tries)
        {
            tremble();

            if (condition())
                return true;
        }

        return false;
    }

    void moveTo (Spot spot) const
    {
        const auto point = window->getContentComponent()->localPointToGlobal (spot.onScreen).roundToInt();

        // A jump of the pointer is reported only with the next real movement.
        xdotool ("mousemove " + juce::String (point.x - 1) + " " + juce::String (point.y) + " mousemove_relative 1 0");
    }

    void click (Spot spot) const
    {
        moveTo (spot);
        xdotool ("click 1");
    }

    void drag (Spot from, Spot to) const
    {
        const auto way = (to.onScreen - from.onScreen).roundToInt();
        moveTo (from);
        xdotool ("mousedown 1");

        for (int third = 1; third <= 3; ++third)
            moveTo (from.moved (way.x * third / 3, way.y * third / 3));

        tremble();
        xdotool ("mouseup 1");
    }

    void dragUp (Spot from, int distance) const { drag (from, from.moved (0, -distance)); }

    static void answerDialog (const juce::String& titleStart, const juce::String& text)
    {
        ASSERT_TRUE (eventually ([&] { return xdotool ("search --onlyvisible --name ^" + titleStart).isNotEmpty(); }));
        xdotool ("key ctrl+a");
        xdotool ("type " + text);
        xdotool ("key Return");
    }

    /** Waits until the bundle's saved state, loaded into the twin, meets the condition. */
    bool savedStateShows (const std::function<bool()>& condition)
    {
        return eventually (
            [&]
            {
                loadState (twin, plugin.getState());
                canvas.refresh();
                return condition();
            });
    }

    /** Waits until a value meets the condition and has held still for a few reads: the last event of a drag can
        arrive after the button has gone up.
    */
    bool savedValueSettles (Param param, const std::function<bool (float)>& condition)
    {
        auto last = std::numeric_limits<float>::quiet_NaN();
        int stillReads = 0;

        return savedStateShows (
            [&]
            {
                const auto now = twin.params.get ({ slot, param });
                stillReads = juce::exactlyEqual (now, last) ? stillReads + 1 : 0;
                last = now;
                return condition (now) && stillReads >= 3;
            });
    }

    Spot knob (juce::Component& parent, Param param) const
    {
        return *findChild<BoundKnob> (parent, [&] (BoundKnob& candidate)
                                      { return candidate.getParam() == ParamRef (slot, param); });
    }

    void drawCableAtFullAmount (int from, int to)
    {
        const auto count = twin.getConnections().size();
        drag ({ canvas, canvas.readPatch().getOutputPinPosition (from, 0) },
              { canvas, canvas.getNodeBounds (to).getCentre() });
        ASSERT_TRUE (savedStateShows ([&] { return twin.getConnections().size() > count; }));

        dragUp ({ canvas, computeCableInputPoints (canvas.readPatch()).back() }, 160);
        ASSERT_TRUE (savedStateShows ([&] { return twin.getConnections().back() == Connection { from, to, 100, 0 }; }));
    }

    /** What the bundle makes of a quiet tone, from a fresh start. */
    std::vector<float> sound()
    {
        player.reset();
        auto left = sine (440, 0.05f, 24000), right = left;
        float* const channels[] { left.data(), right.data() };
        juce::AudioBuffer<float> buffer (channels, 2, (int) left.size());
        Performance (*plugin, testRate).process (buffer);
        player.emplace (*plugin);
        return left;
    }

    static constexpr int slot = 2;

    HostedPlugin plugin;
    std::optional<TimerPlayer> player { *plugin };
    std::optional<EditorWindow> window;

    ThudmeshAudioProcessor& twin = freshProcessor();
    std::unique_ptr<juce::AudioProcessorEditor> editor { twin.createEditor() };
    PatchCanvasComponent& canvas = *findChild<PatchCanvasComponent> (*editor);
};
} // namespace

/** A window from which files are dragged out of the program, through the window system, as from a file manager. */
class FileSource final : public juce::Component
{
public:
    explicit FileSource (juce::StringArray filesToDrag) : files (std::move (filesToDrag))
    {
        setBounds (2000, 100, 200, 200);
        addToDesktop (0);
        setVisible (true);
    }

    ~FileSource() override { removeFromDesktop(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::grey); }
    void mouseDrag (const juce::MouseEvent&) override
    {
        if (! std::exchange (dragging, true))
            juce::DragAndDropContainer::performExternalDragDropOfFiles (files, false, this);
    }

private:
    const juce::StringArray files;
    bool dragging = false;
};

TEST_F (Journey, AFileDroppedOnTheWindowReachesThePlugIn)
{
    const auto kick = writeWav (scratchFile ("kick.wav"), monoBuffer (std::vector (4800, 0.5f)));
    const FileSource source ({ kick.getFullPathName() });
    pumpMessages (300);

    const auto from = source.localPointToGlobal (source.getLocalBounds().getCentre());
    xdotool ("mousemove " + juce::String (from.x) + " " + juce::String (from.y));
    xdotool ("mousedown 1");
    xdotool ("mousemove_relative 5 5");

    const Spot free { canvas, 700, 420 };
    moveTo (free);
    tremble();
    xdotool ("mouseup 1");

    ASSERT_TRUE (savedStateShows ([&] { return twin.params.moduleTypeOf (slot).is (UtilityType::sample); }));
    EXPECT_TRUE (twin.layoutTree[LayoutKeys::samplePath[slot]].toString().startsWith ("kick_"));
}

TEST_F (Journey, AProducerBuildsAPatchKeepsItAndTakesItBack)
{
    const auto firstSound = sound();

    // Add a module and cable it.
    const auto& palette = *findChild<PaletteBar> (*editor);
    const auto entry = std::ranges::find_if (palette.getItems(), [] (auto& item)
                                             { return item.entry->type.is (UtilityType::clipDistortion); });
    drag ({ palette, entry->bounds.getCentre() }, { canvas, 660, 330 });
    ASSERT_TRUE (savedStateShows ([&] { return twin.params.moduleTypeOf (slot).is (UtilityType::clipDistortion); }));
    EXPECT_EQ (sound(), firstSound);

    ASSERT_NO_FATAL_FAILURE (drawCableAtFullAmount (inputNode, slot));
    ASSERT_NO_FATAL_FAILURE (drawCableAtFullAmount (slot, outputNode));
    const auto cabled = sound();
    EXPECT_GT (rmsOf (cabled), 1.2f * rmsOf (firstSound));

    // Turn a knob and drop an LFO on it.
    const auto drive = knob (canvas.getCard (slot), Param::utilClipDrive);
    dragUp (drive, 60);
    ASSERT_TRUE (savedValueSettles (Param::utilClipDrive, [] (float drive) { return drive > 50; }));
    const auto driven = sound();
    EXPECT_GT (rmsOf (driven), rmsOf (cabled));

    drag (*findByText<SourceChip> (*editor, "LFO1"), drive);
    ASSERT_TRUE (
        savedStateShows ([&] { return twin.params.getChoice<ModSource> (Global::mod0Src) == ModSource::lfo1; }));
    EXPECT_EQ (twin.params.getInt (Global::mod0DestParam), modRowOf (Param::utilClipDrive));

    // Over its one cycle the LFO drives harder first, then less.
    const auto modulated = sound();
    EXPECT_GT (rmsOf (std::span (modulated).first (12000)), rmsOf (std::span (driven).first (12000)));
    EXPECT_LT (rmsOf (std::span (modulated).last (12000)), rmsOf (std::span (driven).last (12000)));

    // Open its editor and turn the output down.
    click ({ canvas,
             CardGeometry::editStrip (canvas.getNodeBounds (slot), canvas.readPatch()[slot].traits()).getCentre() });
    canvas.openEditorForSlot (slot);
    dragUp (knob (*findChild<ClipperEditorOverlay> (*editor), Param::utilClipOutputGain), -60);
    ASSERT_TRUE (savedValueSettles (Param::utilClipOutputGain, [] (float gain) { return gain < -3; }));
    xdotool ("key Escape");

    // Pin it and save it.
    const auto& history = *findChild<HistoryPanel> (*editor);
    click ({ history, history.getWidth() - 12, 12 });
    answerDialog ("Pin", "Verse");
    ASSERT_TRUE (savedStateShows ([&] { return twin.pinsTree.getChild (0)[StateIds::pinName] == "Verse"; }));

    const auto preset = getUserFolder().getChildFile ("Presets/User/Mine.xml");
    click (*findByText (*editor, "Save As"));
    answerDialog ("Save", "Mine");
    ASSERT_TRUE (eventually ([&] { return preset.existsAsFile(); }));

    // Heard after the save: on a busy machine the drag's last events can come after its value has seemed to settle.
    const auto finished = sound();
    EXPECT_LT (rmsOf (finished), rmsOf (modulated));

    // Undo by key straight after the dialog, close and reopen the window, then undo the rest by button.
    xdotool ("key ctrl+z");
    ASSERT_TRUE (savedStateShows ([&] { return twin.params.get ({ slot, Param::utilClipOutputGain }) == 0; }));
    EXPECT_EQ (sound(), modulated);

    openWindow();
    EXPECT_EQ (sound(), modulated);

    for (int step = 0; step < 7; ++step)
        click (*findByText (*editor, "Undo"));

    ASSERT_TRUE (savedStateShows ([&] { return twin.params.moduleTypeOf (slot).isEmpty(); }));
    EXPECT_EQ (sound(), firstSound);

    plugin.setState (HostedPlugin::readPreset (preset));
    EXPECT_EQ (sound(), finished);
}

TEST_F (Journey, FitToScreenMovesTheWindowOntoAllOfTheWorkArea)
{
    const auto area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userBounds.toNearestInt();
    window->setTopLeftPosition (300, 200);
    pumpMessages (300);

    // As large as the editor goes: 1600 pixels high at most.
    click (*findByText (*editor, "Fit to Screen"));
    ASSERT_TRUE (eventually ([&] { return window->getWidth() == area.getWidth(); }));
    EXPECT_TRUE (area.contains (window->getBounds())) << window->getBounds().toString();
    EXPECT_EQ (window->getHeight(), std::min (area.getHeight(), 1600));

    click (*findByText (*editor, "Fit to Screen"));
    ASSERT_TRUE (eventually ([&] { return window->getWidth() < area.getWidth(); }));
    EXPECT_TRUE (area.contains (window->getBounds())) << window->getBounds().toString();
}

TEST_F (Journey, TheHostsAutomationIsNoStepAndTheNextKnobTurnIs)
{
    const ParamRef cutoff { 0, Param::filterCutoff }, resonance { 0, Param::filterReso };
    const auto plainOf = [&] (float normalised) { return twin.params.object (cutoff).convertFrom0to1 (normalised); };

    // Ten seconds of a host's automation of a number of each step, a whole number, a choice and a switch, while the
    // editor's timers run. The cutoff ends off its steps.
    const ParamRef automated[] { cutoff,
                                 { 0, Param::wet },
                                 { 1, Param::distDrive },
                                 { 0, Param::stack },
                                 { 0, Param::filterSlope },
                                 { 5, Param::bypass } };
    juce::Random random (5);

    for (int tick = 0; tick < 100; ++tick)
    {
        for (const auto ref : automated)
            plugin->getParameters()[ref.index()]->setValue (tick == 99 && ref == cutoff ? 0.7123457f
                                                                                        : random.nextFloat());

        pumpMessages (100);
    }

    const auto automatedCutoff = plainOf (0.7123457f);
    ASSERT_TRUE (
        savedStateShows ([&] { return juce::approximatelyEqual (twin.params.get (cutoff), automatedCutoff); }));

    const auto undoShows = [&] (const std::function<bool()>& condition)
    {
        click ({ canvas, 300, 450 });
        xdotool ("key ctrl+z");
        return savedStateShows (condition);
    };

    ASSERT_TRUE (undoShows ([&] { return juce::approximatelyEqual (twin.params.get (cutoff), automatedCutoff); }));

    const Spot knob = *findChild<BoundKnob> (canvas.getCard (0),
                                             [&] (BoundKnob& candidate) { return candidate.getParam() == resonance; });
    dragUp (knob, 60);
    ASSERT_TRUE (savedStateShows ([&] { return twin.params.get (resonance) > 0.3f; }));

    EXPECT_TRUE (undoShows (
        [&]
        {
            return juce::exactlyEqual (twin.params.get (resonance), resonance.defaultValue())
                   && juce::approximatelyEqual (twin.params.get (cutoff), automatedCutoff);
        }));
}
} // namespace Thudmesh::Host
#endif
