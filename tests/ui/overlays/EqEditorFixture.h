/*
 * Gives the EQ editor tests a processor with two EQs, an editor opened on slot 0 and a window that
 * sends it mouse events. Tests write parameters through the patch, aim at the plot by frequency
 * and gain, and read the outcome from slot 0 or from the undo history.
 */
#pragma once

#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/overlays/eq/EqEditorOverlay.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

/** The editor of a default Advanced EQ in slot 0, at its full size. Slot 1 holds an Easy EQ. */
struct EqEditor : testing::Test
{
    EqEditor()
    {
        patch.module (1, EqMode::easy);
        // Loading the module above must not show up in history().
        forgetHistory();
        editor.setSize (1100, 640);
        editor.open (0);
        pumpMessages();
    }

    void forgetHistory()
    {
        processor.beginTransaction ({});
        processor.undoManager.clearUndoHistory();
    }

    juce::String history()
    {
        processor.beginTransaction ({});
        return processor.getHistoryDescriptions().joinIntoString (", ");
    }

    // Reads slot 0 even while the editor shows another slot.
    float valueOf (Param first, int band = 0) const { return processor.params.get ({ 0, eqParam (first, band) }); }

    /** The plot is 810 x 375 px: 270 px per decade. */
    juce::Point<int> pointAt (double hz, double db) const
    {
        // Three decades from 20 Hz fill the width and 60 dB the height, so 200 Hz at +12 dB lies
        // 270 px from the left edge and 75 px above the centre.
        const auto plot = editor.getPlotBounds();
        return { plot.getX() + juce::roundToInt (plot.getWidth() * std::log10 (hz / 20) / 3),
                 plot.getCentreY() - juce::roundToInt (plot.getHeight() * db / 60) };
    }

    Spot at (double hz, double db = 0) const { return { editor, pointAt (hz, db) }; }

    EqBandRow& row (int band) { return *findAll<EqBandRow> (editor)[(size_t) band]; }
    void click (int band, EqBandRow::Icon icon)
    {
        window.click ({ row (band), row (band).getIconBounds (icon).getCentre() });
    }

    /** Null unless a knob shows the parameter. */
    BoundKnob* knobOf (ParamRef param)
    {
        return findChild<BoundKnob> (editor,
                                     [&] (BoundKnob& knob) { return knob.isVisible() && knob.getParam() == param; });
    }

    // Members are destroyed in reverse order, so the window goes before the editor it holds, and
    // the editor before its processor.
    Patch patch = Patch::single (EqMode::full);
    ThudmeshAudioProcessor& processor = patch.processor;
    EqEditorOverlay editor { processor };
    TestWindow window { editor };
};

} // namespace Thudmesh
