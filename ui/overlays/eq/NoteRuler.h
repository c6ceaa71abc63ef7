#pragma once

#include "ui/common/EqShape.h"

namespace Thudmesh
{

/** The MIDI note of the ruler's key at an x of the plot. */
int noteAtX (const ResponsePlot&, int x);

float frequencyOfNote (int note);

/** A keyboard in the strip under a plot, each key at its frequency, with a marker on the key nearest to each band. */
void paintNoteRuler (juce::Graphics&, const ResponsePlot&, juce::Rectangle<int> strip, const EqShape&);

} // namespace Thudmesh
