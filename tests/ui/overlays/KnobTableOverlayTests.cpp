/*
 * Runs one set of behaviour checks on seven overlays built from tables of knobs, then checks
 * dragging, gestures, badges and glow on the clipper's editor alone. A table holds the expected
 * numbers for each overlay together with the factory from which the rig builds it. Each test
 * starts with a closed overlay and a new patch and works on one slot, while the slot after it
 * shows whether rebinding disturbs anything. Drops of modulation sources are judged by the
 * processor's first route.
 */
#include "tests/support/HostEar.h"
#include "tests/ui/overlays/OverlayRig.h"
#include "ui/overlays/AdvancedReverbEditorOverlay.h"
#include "ui/overlays/AutoFilterEditorOverlay.h"
#include "ui/overlays/BitcrusherEditorOverlay.h"
#include "ui/overlays/ClipperEditorOverlay.h"
#include "ui/overlays/CompressorEditorOverlay.h"
#include "ui/overlays/DualFilterEditorOverlay.h"
#include "ui/overlays/PhatFilterEditorOverlay.h"

namespace Thudmesh
{
namespace
{
using Rect = juce::Rectangle<int>;
using AnyEditorRig = OverlayRig<KnobTableOverlay>;

// Returning the base type gives all instances the same signature, so one rig and one fixture serve
// every editor in the table.
template <typename Overlay>
std::unique_ptr<KnobTableOverlay> make (ThudmeshAudioProcessor& processor)
{
    return std::make_unique<Overlay> (processor);
}

struct EditorCase
{
    const char* name;
    AnyEditorRig::Factory factory;
    std::vector<int> destinations; // by row; stored patches hold these numbers
    // Index into both the table's rows and destinations. It must name a row that has a knob and a
    // destination other than -1, as drops are made on it: the clipper's row 7 has destination 77.
    int sampleRow;
    Rect sampleCell; // from the panel's corner, at full size
};

// Found by the test framework through the argument's namespace. The text also becomes part of the
// test's name, so it may hold only letters, digits and underscores.
void PrintTo (const EditorCase& editor, std::ostream* stream)
{
    *stream << editor.name;
}

// Destinations are listed in the order of the rows, which need not be ascending: in the reverb 142
// stands between 139 and 140.
const EditorCase editors[] {
    { "Clipper", make<ClipperEditorOverlay>, { 70, 71, 72, 73, 74, 75, 76, 77 }, 7, { 456, 178, 146, 124 } },
    { "PhatFilter",
      make<PhatFilterEditorOverlay>,
      { -1, 78, -1, 79,  -1,  80, -1,  81, 82, 83, 84,  -1,  85,  86,  -1,  87,
        88, -1, -1, 129, 130, -1, 171, -1, -1, -1, 183, 184, 185, 186, 187, 188 },
      31,
      { 933, 392, 106, 97 } },
    { "AutoFilter",
      make<AutoFilterEditorOverlay>,
      { 89, 90,  91, 92, 93,  94, 101, -1,  102, -1,  107, 108, 95,  96,  97, 98,
        99, 100, -1, -1, 103, -1, 104, 105, -1,  106, -1,  169, 170, 172, -1, -1 },
      17,
      { 326, 499, 50, 75 } },
    { "DualFilter",
      make<DualFilterEditorOverlay>,
      { -1, 109, 110, 111, -1, -1, 164, -1, 112, 113, 114, -1, -1, 165, -1, -1, 115 },
      16,
      { 527, 462, 167, 72 } },
    { "AdvancedReverb",
      make<AdvancedReverbEditorOverlay>,
      { -1, 138, 139, 142, 140, 143, 144, 141, 145, -1 },
      8,
      { 295, 567, 269, 147 } },
    { "Bitcrusher",
      make<BitcrusherEditorOverlay>,
      { 154, -1, 155, 156, 157, -1, 158, -1, 159, -1, 160, 161, -1, 153, 162, 163 },
      15,
      { 510, 520, 242, 74 } },
    { "Compressor",
      make<CompressorEditorOverlay>,
      { -1, 30, 4, 29, 31, 32, 152, -1, 146, 147, 148, 149, 150, 151 },
      6,
      { 320, 331, 147, 123 } },
};

// Source, module, parameter and amount, in the order in which the drop test lists its expected
// values.
std::vector<int> firstRoute (const ThudmeshAudioProcessor& processor)
{
    const auto& params = processor.params;
    return { params.getInt (Global::mod0Src), params.getInt (Global::mod0DestModule),
             params.getInt (Global::mod0DestParam), params.getInt (Global::mod0Amount) };
}

// GetParam() is already valid while the fixture is being constructed, so it can choose the factory
// for the rig's base.
struct EveryKnobEditor : testing::TestWithParam<EditorCase>, AnyEditorRig
{
    EveryKnobEditor() : AnyEditorRig (GetParam().factory) {}

    Param sampleParam() const { return overlay.getTable().rows[(size_t) GetParam().sampleRow].param; }
};

INSTANTIATE_TEST_SUITE_P (, EveryKnobEditor, testing::ValuesIn (editors), testing::PrintToStringParamName());

TEST_P (EveryKnobEditor, EachRowBindsItsOwnParameterAndDestination)
{
    overlay.open (slot);

    const auto rows = overlay.getTable().rows;
    const auto targets = overlay.getModDropTargets();
    std::vector<int> destinations;

    for (size_t row = 0; row < rows.size(); ++row)
    {
        destinations.push_back (targets[row].modDestId);

        // A row without a bound knob passes only as a drawn switch, the one form that may do
        // without. The cast gives null for a null knob too.
        if (const auto* rowKnob = dynamic_cast<BoundKnob*> (targets[row].knob))
            EXPECT_EQ (rowKnob->getParam(), ParamRef (slot, rows[row].param)) << rows[row].label;
        else
            EXPECT_EQ (rows[row].form, KnobSpec::Form::drawnSwitch) << rows[row].label;
    }

    // Comparing whole lists also catches a row that was added or left out.
    EXPECT_EQ (destinations, GetParam().destinations);
}

TEST_P (EveryKnobEditor, CellsLieApartInsideThePanel)
{
    overlay.open (slot);

    const auto panel = overlay.getPanelBounds();
    // Measured from the panel's corner, so the expected cell does not depend on where the panel is
    // centred. With the clipper's panel at 330, 302, its cell at 456, 178 lies at 786, 480 in the
    // overlay.
    EXPECT_EQ ((overlay.getKnobCellBounds (GetParam().sampleRow) - panel.getPosition()).toString(),
               GetParam().sampleCell.toString());

    // Holds the cells of the rows before, so each cell is tested against all of them and added
    // afterwards. An empty cell overlaps nothing.
    juce::RectangleList<int> taken;

    for (int row = 0; row < (int) overlay.getTable().rows.size(); ++row)
    {
        const auto cell = overlay.getKnobCellBounds (row);
        EXPECT_TRUE (cell.isEmpty() || panel.contains (cell)) << row;
        EXPECT_FALSE (taken.intersectsRectangle (cell)) << row;
        taken.add (cell);
    }

    // A window too small for anything must still lay out and paint.
    for (const int size : { 200, 30 })
    {
        // The clipper's panel alone is 620 by 320, so neither size can hold it. The snapshot
        // forces a paint; getting through it is the whole check.
        overlay.setSize (size, size);
        snapshotOf (overlay);
    }
}

TEST_P (EveryKnobEditor, EscapeTheCloseBoxAndAPressOutsideClose)
{
    const std::function<void()> ways[] { [&] { window.pressKey (juce::KeyPress::escapeKey); },
                                         [&] { window.click (centreOf (overlay.getCloseButtonBounds())); },
                                         [&] {
                                             // Outside the panel only while it stands at its
                                             // centred place, which each opening restores.
                                             window.click ({ overlay, 5, 5 });
                                         } };

    for (const auto& closeIt : ways)
    {
        overlay.open (slot);
        // Four pixels in from the corner is still on the panel, so this press must not close it.
        // Escape with shift must go unhandled as well.
        window.click ({ overlay, overlay.getPanelBounds().getBottomLeft().translated (4, -4) });
        EXPECT_FALSE (window.pressKey (juce::KeyPress::escapeKey, TestWindow::shift));
        // Stops here if the overlay is already gone, since the way to close it would then prove
        // nothing.
        ASSERT_TRUE (overlay.isVisible());

        closeIt();
        EXPECT_FALSE (overlay.isVisible());
        // Closing must also let go of the slot: refreshing stops, the slot reads -1 and the knobs
        // are bound to no parameter.
        EXPECT_FALSE (overlay.isRefreshing());
        EXPECT_EQ (overlay.getCurrentSlot(), -1);
        EXPECT_EQ (knob (sampleParam()).getParam(), std::nullopt);
    }
}

TEST_P (EveryKnobEditor, OnlyAnUnlockedSlotTakesADrop)
{
    overlay.open (slot);

    processor.setLayoutProperty (LayoutKeys::locked[slot], true);
    window.dropItem ("modsrc:6", knob (sampleParam()));
    EXPECT_EQ (processor.params.getInt (Global::mod0Src), 0);

    processor.setLayoutProperty (LayoutKeys::locked[slot], false);
    // First an item of the wrong kind on the right knob, then the right item beside the knobs.
    // Neither may fill the route.
    window.dropItem ("palette:6:0", knob (sampleParam()));
    window.dropItem ("modsrc:6", centreOf (overlay.getTitleBandBounds()));
    EXPECT_EQ (processor.params.getInt (Global::mod0Src), 0);

    // The same drop that was refused above now works, so it was the lock that stopped it. The
    // route counts modules from one, so slot 3 is stored as 4, and the amount starts at 50.
    window.dropItem ("modsrc:6", knob (sampleParam()));
    EXPECT_THAT (firstRoute (processor),
                 testing::ElementsAre (6, 4, GetParam().destinations[(size_t) GetParam().sampleRow], 50));
}

TEST_P (EveryKnobEditor, OpeningRebindingAndClosingChangeNothing)
{
    // The other slot differs in every row, and its links are on.
    for (const auto& row : overlay.getTable().rows)
    {
        // Values are normalised here, so each one moves by at least 0.4. A knob that carried its
        // old value into the newly bound slot would be noticed.
        auto& other = processor.params.object ({ slot + 1, row.param });
        other.setValueNotifyingHost (other.getValue() > 0.5f ? 0.1f : 0.9f);
    }

    // The edits above must be closed off and delivered before the history is read and the host is
    // listened to, or they would count as changes made by opening.
    processor.finishUndoTransaction();
    pumpPastTimersDueWithin (100); // the host hears where the values snapped to on the next tick
    const auto history = processor.getHistoryDescriptions();
    const HostEar host (processor);

    // Goes to the other slot and back without closing in between, so the knobs are rebound while
    // the overlay is open.
    for (const int next : { slot, slot + 1, slot })
        overlay.open (next);

    overlay.close();
    overlay.open (slot + 1);
    overlay.close();
    pumpMessages();
    // Ends any transaction still pending, so that an edit made by opening would appear in the
    // history.
    processor.finishUndoTransaction();

    EXPECT_EQ (host.changes, 0);
    EXPECT_EQ (processor.getHistoryDescriptions(), history);
}

TEST_P (EveryKnobEditor, EachSwitchTogglesOnAPress)
{
    overlay.open (slot);

    for (int row = 0; const auto& spec : overlay.getTable().rows)
    {
        // The row advances before rows with a badge are skipped, which keeps it in step with spec.
        const auto cell = overlay.getKnobCellBounds (row++);

        if (spec.hasBadge())
            continue;

        // A switch holds 0 or 1, so the first press must give one minus the old value and the
        // second must restore it.
        const float before = get (spec.param);
        window.click (centreOf (cell));
        EXPECT_EQ (get (spec.param), 1.0f - before) << spec.label;
        window.click (centreOf (cell));
        EXPECT_EQ (get (spec.param), before) << spec.label;
    }
}

struct KnobEditor : testing::Test, OverlayRig<ClipperEditorOverlay>
{
    KnobEditor() { overlay.open (slot); }
};

TEST_F (KnobEditor, ThePanelMovesByItsTitleBandUntilItCloses)
{
    // Centred in 1280 by 925: half of 1280 - 620 is 330, and half of 925 - 320 is 302 when rounded
    // down.
    const Rect centred { 330, 302, 620, 320 };
    const auto knobPlace = knob (Param::utilClipDrive).getPosition();
    EXPECT_EQ (overlay.getPanelBounds(), centred);

    // The title band ends between 34 and 37 pixels below the panel's top. This drag starts below
    // it, and the next one, three pixels higher, starts in it.
    const Spot belowBand { overlay, centred.getX() + 5, centred.getY() + 37 };
    window.drag (belowBand, belowBand.moved (40, 20));
    EXPECT_EQ (overlay.getPanelBounds(), centred);

    window.drag (belowBand.moved (0, -3), belowBand.moved (40, 17));
    // Rebinding keeps the panel where it was dragged; only closing brings it back to the centre.
    overlay.open (slot + 1);
    EXPECT_EQ (overlay.getPanelBounds(), centred.translated (40, 20));
    EXPECT_EQ (knob (Param::utilClipDrive).getPosition(), knobPlace.translated (40, 20));

    overlay.close();
    overlay.open (slot);
    EXPECT_EQ (overlay.getPanelBounds(), centred);
}

TEST_F (KnobEditor, APressOnAKnobNeverCountsAsOneOnTheFrame)
{
    auto& mix = knob (Param::utilClipMix);
    const Spot band { overlay, overlay.getPanelBounds().getPosition() };

    // In the knob's own coordinates the first press lies beside the panel, and the second in its title band.
    window.click ({ mix, 10, 10 });
    ASSERT_TRUE (overlay.isOpen());

    // Grabbed at its very corner, the panel ends up at the overlay's origin, where 10, 10 is a
    // point in the title band.
    window.drag (band, { overlay, 0, 0 });
    set (Param::utilClipMix, 80);
    // Fifty pixels down lower the value by 20, from 80 to 60, while the panel must stay put.
    window.drag ({ mix, 10, 10 }, { mix, 10, 60 });

    EXPECT_EQ (overlay.getPanelBounds().getPosition(), juce::Point<int>());
    EXPECT_NEAR (get (Param::utilClipMix), 60.0f, 1.0f);
}

TEST_F (KnobEditor, RebindingOrClosingInMidDragEndsTheGesture)
{
    const HostEar host (processor);
    const std::function<void()> interruptions[] { [&] { overlay.open (slot + 1); }, [&] { overlay.close(); } };

    for (const auto& interrupt : interruptions)
    {
        // The round before left the overlay on another slot or closed.
        overlay.open (slot);
        const Spot drive = knob (Param::utilClipDrive);
        window.press (drive);
        window.dragTo (drive.moved (0, -20));
        ASSERT_EQ (host.openGestures, 1);

        const int changes = host.changes;
        // The mouse button is still down here. The host must hear the end of the gesture at once,
        // and the rest of the drag may not write to the old parameter or the new one.
        interrupt();
        EXPECT_EQ (host.openGestures, 0);

        window.dragTo (drive.moved (0, -60));
        window.release();
        EXPECT_EQ (host.changes, changes);
        EXPECT_EQ (host.openGestures, 0);
    }
}

TEST_F (KnobEditor, ModulationShowsInTheBadgeAndOnTheKnob)
{
    set (Param::utilClipMix, 20);
    EXPECT_EQ (overlay.getBadgeText (Param::utilClipMix), "20%");

    // A frequency reads as on the cards and in the EQ, not as "4222.43 Hz".
    set (Param::utilClipTone, 4222.43f);
    EXPECT_EQ (overlay.getBadgeText (Param::utilClipTone), "4.22 kHz");

    // Written straight into the engine's offsets, in place of a running modulation.
    auto& offset = processor.engine.modOffsets[slot][(size_t) modRowOf (Param::utilClipMix)];
    offset = 0.5f;

    const auto marker = [&]
    { return (double) knob (Param::utilClipMix).getProperties()[SliderProperties::tmModOffset]; };
    EXPECT_TRUE (pumpUntil ([&] { return marker() > 0.0; }));
    // The offset of 0.5 shows as 0.4, which is half of the 0.8 left above the base of 0.2. Base
    // and marker add up to the 60% in the badge.
    EXPECT_NEAR (marker(), 0.4, 1.0e-5);
    EXPECT_EQ (overlay.getBadgeText (Param::utilClipMix), "60%");

    // The rig only borrows the processor, so the offset is taken back.
    offset = 0.0f;
}

TEST_F (KnobEditor, TheKnobUnderAModulationDragGlows)
{
    auto& tone = knob (Param::utilClipTone);
    // Two pixels past half the knob's height, to the right of its centre: 42 for a knob 80 high.
    const auto rim = tone.getBounds().getCentre().translated (tone.getHeight() / 2 + 2, 0);

    const auto isPink = [&]
    {
        const auto pixel = snapshotOf (overlay).getPixelAt (rim.x, rim.y);
        return pixel.getRed() > pixel.getGreen() + 50;
    };

    // The item is still held after this call, so the same drag can leave the knob, return and be
    // dropped. The glow has to go out both on leaving and on the drop.
    window.dragItemTo ("modsrc:1", tone);
    EXPECT_TRUE (isPink());
    window.dragTo (centreOf (overlay.getTitleBandBounds()));
    EXPECT_FALSE (isPink());
    window.dragTo (tone);
    window.release();
    EXPECT_FALSE (isPink());
}
} // namespace
} // namespace Thudmesh
