/*
 * Opens every overlay in a table of cases at three interface scales and fails if a control or a
 * painted label leaves the panel or touches another. Each overlay gets a Layout, filled in a fixed
 * order: the walk over the component tree records the overlay's direct children, then the
 * rectangles the overlay paints itself are gathered, and last these are compared with the recorded
 * children. Each broken rule adds a text to one shared list, so a single run reports them all and
 * an empty list is a pass. The modules of all cases sit in one patch, each in a slot of its own.
 */
#include "model/LayoutKeys.h"
#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/common/Theme.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
using Rect = juce::Rectangle<int>;

constexpr int edgeMargin = 6;    // keeps clear of the panel's outline and rounded corners
constexpr int smallestKnob = 24; // to grab, at 100 %

// The area is in the coordinates of whatever holds the piece: the parent for a child, the overlay
// for a painted mark. Only pieces with the same holder may be compared.
struct Piece
{
    juce::String name;
    Rect area;
};

/** What an open editor shows, in its own coordinates, and the rules it breaks. */
struct Layout
{
    // Goes down the tree depth first. The room is given in the parent's coordinates: for the
    // overlay it is the inside of the panel, and for a nested component its own local bounds.
    void addControls (juce::Component& parent, const juce::String& path, Rect room)
    {
        std::vector<Piece> siblings;

        for (auto* child : parent.getChildren())
        {
            // A hidden child is passed over together with everything inside it, so it may lie
            // anywhere.
            if (! child->isVisible())
                continue;

            // The path grows on the way down: a child titled Mix inside one titled Row is reported
            // as /Row/Mix.
            const auto name = path + "/" + describe (*child);
            const auto area = child->getBounds();

            // A child that fills its room exactly passes, as shared edges count as contained.
            if (! room.contains (area))
                faults.add (name + " " + area.toString() + " spills out of " + room.toString());

            // Only the siblings seen so far are compared, so each overlapping pair is reported
            // once. Edges that merely touch do not intersect.
            for (const auto& sibling : siblings)
                if (sibling.area.intersects (area))
                    faults.add (name + " " + area.toString() + " overlaps " + sibling.name);

            // Stored after the comparison, or each child would overlap itself.
            siblings.push_back ({ name, area });

            // Sliders, buttons and combo boxes are not entered, since the parts inside them, such
            // as a slider's text box, are laid out by the widget itself. A viewport is treated
            // apart because its content may rightly be larger than the viewport.
            if (auto* slider = dynamic_cast<juce::Slider*> (child))
                checkKnob (*slider, name);
            else if (auto* viewport = dynamic_cast<juce::Viewport*> (child))
                addScrolled (*viewport, name);
            else if (dynamic_cast<juce::Button*> (child) == nullptr && dynamic_cast<juce::ComboBox*> (child) == nullptr)
                addControls (*child, name, child->getLocalBounds());

            // Only direct children share the overlay's coordinates with the marks, so deeper ones
            // are not recorded. The recursion above has its own list of siblings, so the last
            // entry here is still this child.
            if (&parent == overlay)
                controls.push_back (siblings.back());
        }
    }

    /** Rows may scroll out of view, but not sideways. */
    void addScrolled (juce::Viewport& viewport, const juce::String& name)
    {
        // The room has the content's full height but only the width that the viewport can show. If
        // 290 of 300 pixels are visible, a control that ends at 295 is a fault although it lies
        // inside the content.
        if (auto* content = viewport.getViewedComponent())
            addControls (*content, name, content->getLocalBounds().withWidth (viewport.getMaximumVisibleWidth()));
    }

    void checkKnob (const juce::Slider& slider, const juce::String& name)
    {
        // This goes by the slider's style and not by its shape, so a rotary knob that is wider
        // than tall is still measured.
        if (slider.isHorizontal())
            return; // a pill, which is clicked rather than dragged

        // The shorter side decides: 24 by 60 passes, 23 by 60 does not.
        if (std::min (slider.getWidth(), slider.getHeight()) < smallestKnob)
            faults.add (name + " is only " + slider.getBounds().toString());
    }

    // Needs the controls and marks to be complete. A control missing from the list would let a
    // label beneath it pass unnoticed.
    void checkMarks()
    {
        for (size_t i = 0; i < marks.size(); ++i)
        {
            const auto& mark = marks[i];

            // An empty area counts as a mark that is not drawn. Without this, an empty rectangle
            // at the origin would be reported as outside a panel that lies elsewhere.
            if (mark.area.isEmpty())
                continue;

            if (! inside.contains (mark.area))
                faults.add (mark.name + " " + mark.area.toString() + " spills out of " + inside.toString());

            for (const auto& control : controls)
                if (control.area.intersects (mark.area))
                    faults.add (mark.name + " " + mark.area.toString() + " lies under " + control.name);

            // Stopping below i compares each pair once and no mark with itself: three marks give
            // the pairs 1-0, 2-0 and 2-1.
            for (size_t j = 0; j < i; ++j)
                if (marks[j].area.intersects (mark.area))
                    faults.add (mark.name + " " + mark.area.toString() + " overlaps " + marks[j].name);
        }

        // Boxes enclose controls and captions, so they are held only against the panel and one
        // another, not against what they frame.
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            if (! inside.contains (boxes[i].area))
                faults.add (boxes[i].name + " " + boxes[i].area.toString() + " spills out of " + inside.toString());

            for (size_t j = 0; j < i; ++j)
                if (boxes[j].area.intersects (boxes[i].area))
                    faults.add (boxes[i].name + " overlaps " + boxes[j].name);
        }
    }

    // Falls back from the title to the text and then to the name of the dynamic type, so that a
    // component with neither can still be told apart in a fault.
    static juce::String describe (const juce::Component& component)
    {
        if (const auto title = component.getTitle(); title.isNotEmpty())
            return title;

        if (const auto text = textOf (component); text.isNotEmpty())
            return text;

        return typeid (component).name();
    }

    // Not owned. It marks the level of the tree whose children go into controls, so it must be set
    // before addControls() runs; left null, that list stays empty.
    juce::Component* overlay = nullptr;
    Rect inside;
    // All three are in the overlay's coordinates, like inside, which is what allows checkMarks()
    // to compare them directly.
    std::vector<Piece> controls, marks, boxes;
    juce::StringArray faults;
};

// A row's index in the table is also the index of its cell in the overlay.
void addKnobTableMarks (Layout& layout, const KnobTableOverlay& overlay)
{
    const auto& table = overlay.getTable();

    for (size_t row = 0; row < table.rows.size(); ++row)
    {
        const auto cell = overlay.getKnobCellBounds ((int) row);
        const juce::String label = table.rows[row].label;

        // Caption and badge are worked out from the cell, so a row without one adds no marks.
        if (cell.isEmpty())
            continue;

        layout.marks.push_back ({ label + " caption", table.cellStyle.captionArea (cell) });

        if (table.rows[row].hasBadge())
            layout.marks.push_back ({ label + " badge", table.cellStyle.badgeArea (cell) });
    }

    for (const auto& box : overlay.getSectionBounds())
        layout.boxes.push_back ({ "section " + box.toString(), box });

    // A text cut short at the end of its line leaves no rectangle out of place, so its width is
    // measured in the line's own font and the fault is added directly.
    const auto helpWidth = juce::GlyphArrangement::getStringWidth (plainFont (table.helpFontHeight), table.helpText);

    if (helpWidth > (float) overlay.getHelpLineBounds().getWidth())
        layout.faults.add ("the help line is cut short");
}

// The casts are tried one after another and not as alternatives: the editors of the auto filter
// and the phat filter are knob tables too, and need the marks of both.
void addOwnMarks (Layout& layout, OverlayPanel& overlay)
{
    auto& marks = layout.marks;

    if (auto* knobs = dynamic_cast<KnobTableOverlay*> (&overlay))
        addKnobTableMarks (layout, *knobs);

    if (auto* autoFilter = dynamic_cast<AutoFilterEditorOverlay*> (&overlay))
    {
        for (int button = 0; button < 8; ++button)
            marks.push_back ({ autoFilter->getFilterButtonLabel (button), autoFilter->getFilterButtonBounds (button) });

        for (const auto param : { Param::utilAutoFilterCutoff, Param::utilAutoFilterReso })
            marks.push_back ({ "envelope target", autoFilter->getEnvelopeTargetBounds (param) });
    }

    // Each of the three stages has a button for each of the other two, which makes six marks, from
    // swap 01 to swap 21.
    if (auto* phat = dynamic_cast<PhatFilterEditorOverlay*> (&overlay))
        for (int stage = 0; stage < 3; ++stage)
            for (int target = 0; target < 3; ++target)
                if (target != stage)
                    marks.push_back ({ "swap " + juce::String (stage) + juce::String (target),
                                       phat->getSwapButtonBounds (stage, target) });

    if (auto* eq = dynamic_cast<EqEditorOverlay*> (&overlay))
    {
        marks.push_back ({ "spectrum source", eq->getSpectrumSourceBounds() });
        marks.push_back ({ "plot", eq->getPlotBounds() });
        marks.push_back ({ "ruler", eq->getRulerBounds() });
    }

    if (auto* sample = dynamic_cast<SampleEditorOverlay*> (&overlay))
    {
        for (int button = 0; button < SampleEditorOverlay::numButtons; ++button)
            marks.push_back (
                { "button " + juce::String (button), sample->getButtonBounds (SampleEditorOverlay::Button (button)) });

        marks.push_back ({ "gain", sample->getGainBoxBounds() });
        marks.push_back ({ "pitch", sample->getPitchBoxBounds() });
        marks.push_back ({ "waveform", sample->getWaveBounds() });
    }

    auto* curve = dynamic_cast<CurveDrawOverlay*> (&overlay);

    if (curve != nullptr)
    {
        // Counts up to and including snap, so a button declared after it would need this bound
        // moved.
        for (int button = 0; button <= (int) CurveDrawOverlay::Button::snap; ++button)
            marks.push_back (
                { "button " + juce::String (button), curve->getButtonBounds (CurveDrawOverlay::Button (button)) });

        marks.push_back ({ "plot", curve->getPlot().bounds });
        marks.push_back ({ "legend", curve->getLegendBounds() });
    }

    // The rows of the title and of the help line overlap, but their texts do not.
    if (curve != nullptr)
        marks.push_back ({ "title", curve->getTitleBandBounds() });
    else if (dynamic_cast<SampleEditorOverlay*> (&overlay) != nullptr)
        marks.push_back ({ "title", overlay.getTitleBounds() });
    else
        marks.push_back ({ "title and help", overlay.getTitleBounds().getUnion (overlay.getHelpLineBounds()) });

    marks.push_back ({ "close box", overlay.getCloseButtonBounds() });
}

// The overlay must be open and laid out by now, because hidden children are skipped.
juce::StringArray faultsOf (OverlayPanel& overlay)
{
    // The margin comes off all four sides: a panel of 620 by 320 leaves 608 by 308.
    Layout layout { .overlay = &overlay, .inside = overlay.getPanelBounds().reduced (edgeMargin) };

    layout.addControls (overlay, {}, layout.inside);
    addOwnMarks (layout, overlay);
    layout.checkMarks();
    return layout.faults;
}

struct Case
{
    const char* name;
    ModuleType module;
    // Brings the patch into the state the case needs, opens the overlay on the slot and returns
    // it.
    std::function<OverlayPanel&(ThudmeshAudioProcessorEditor&, Patch&, int slot)> open;
};

// The editor has to contain an overlay of this type, as the result is dereferenced at once.
template <typename Overlay>
Overlay& overlayOf (ThudmeshAudioProcessorEditor& editor)
{
    return *findChild<Overlay> (editor);
}

template <typename Overlay>
auto opening()
{
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the overlay.
    return [] (ThudmeshAudioProcessorEditor& editor, Patch&, int slot) -> OverlayPanel&
    {
        auto& overlay = overlayOf<Overlay> (editor);
        overlay.open (slot);
        return overlay;
    };
}

constexpr ModuleType utility (UtilityType type)
{
    return { ModuleKind::utility, (int) type };
}

// A case's position is its slot: Clipper is in slot 0 and VolumeShape in slot 11. Both loops of
// the test count in step with this table, and the patch needs a slot for each entry.
const Case cases[] {
    { "Clipper", utility (UtilityType::clipDistortion), opening<ClipperEditorOverlay>() },
    { "PhatFilter", utility (UtilityType::phatFilter), opening<PhatFilterEditorOverlay>() },
    { "AutoFilter", utility (UtilityType::autoFilter), opening<AutoFilterEditorOverlay>() },
    { "DualFilter", utility (UtilityType::dualFilter), opening<DualFilterEditorOverlay>() },
    { "AdvancedReverb", utility (UtilityType::advancedReverb), opening<AdvancedReverbEditorOverlay>() },
    { "Bitcrusher", utility (UtilityType::bitcrusher), opening<BitcrusherEditorOverlay>() },
    { "Compressor",
      { ModuleKind::dynamics, (int) DynamicsType::advancedCompressor },
      opening<CompressorEditorOverlay>() },
    { "CompressorOtt",
      { ModuleKind::dynamics, (int) DynamicsType::advancedCompressor },
      [] (ThudmeshAudioProcessorEditor& editor, Patch& patch, int slot) -> OverlayPanel&
      {
          // Set before opening, and only in this case's own slot, so the plain compressor case in
          // the slot before keeps its mode.
          patch.set ({ slot, Param::dynAdvMode }, AdvCompressorMode::ott);
          return opening<CompressorEditorOverlay>() (editor, patch, slot);
      } },
    { "AdvancedEq",
      { ModuleKind::eq, (int) EqMode::full },
      [] (ThudmeshAudioProcessorEditor& editor, Patch& patch, int slot) -> OverlayPanel&
      {
          // The tallest rows.
          patch.set ({ slot, Param::eqType1 }, EqBandType::mResonator)
              .set ({ slot, eqParam (Param::eqType1, 1) }, EqBandType::mShape);
          return opening<EqEditorOverlay>() (editor, patch, slot);
      } },
    { "EasyEq", { ModuleKind::eq, (int) EqMode::easy }, opening<EqEditorOverlay>() },
    { "Sample", utility (UtilityType::sample), opening<SampleEditorOverlay>() },
    { "VolumeShape", utility (UtilityType::volumeShaper),
      [] (ThudmeshAudioProcessorEditor& editor, Patch&, int slot) -> OverlayPanel&
      {
          // This overlay's open() also takes the kind of curve, which opening() does not pass.
          auto& overlay = overlayOf<CurveDrawOverlay> (editor);
          overlay.open (CurveKind::volShaperCurve, slot);
          return overlay;
      } },
};

struct EveryEditorAtEveryZoom : testing::TestWithParam<double>
{
    // The body runs once the patch member exists and before the test builds its editor, so the
    // editor starts with this scale. The null undo manager keeps the change out of any undo
    // history.
    EveryEditorAtEveryZoom() { patch.processor.layoutTree.setProperty (LayoutKeys::uiScale, GetParam(), nullptr); }

    Patch patch = Patch::transparent();
};

// Test names may not contain a dot, so 0.75 becomes 75.
INSTANTIATE_TEST_SUITE_P (, EveryEditorAtEveryZoom, testing::Values (0.75, 1.0, 1.5),
                          [] (const auto& info) { return std::to_string (juce::roundToInt (info.param * 100)); });

TEST_P (EveryEditorAtEveryZoom, KeepsEachControlAndLabelInsideItsPanelAndClearOfTheOthers)
{
    for (int slot = 0; const auto& editorCase : cases)
        patch.module (slot++, editorCase.module);

    // All modules are in place before the editor is built. The window is declared after the editor
    // and so is destroyed before it.
    ThudmeshAudioProcessorEditor editor { patch.processor };
    TestWindow window { editor };
    pumpMessages();

    for (int slot = 0; const auto& editorCase : cases)
    {
        auto& overlay = editorCase.open (editor, patch, slot++);
        pumpMessages();

        // A failure does not stop the loop, so the faulty layout is photographed as well and the
        // remaining cases still run.
        EXPECT_EQ (faultsOf (overlay).joinIntoString ("\n"), "") << editorCase.name;
        saveScreenshot (editor, juce::String ("fit-") + editorCase.name + "-" + juce::String (GetParam() * 100));
        // Closed so that the next overlay is measured and photographed on its own.
        overlay.close();
    }
}

} // namespace
} // namespace Thudmesh
