#pragma once

#include "ui/common/EqShape.h"
#include "ui/common/SpectrumAnalyser.h"

/*  The layers of the EQ editor's plot, from the back to the front. */
namespace Thudmesh
{

void paintFrequencyGrid (juce::Graphics&, const ResponsePlot&);
void paintRegionLabels (juce::Graphics&, const ResponsePlot&);
void paintSpectrum (juce::Graphics&, const ResponsePlot&, const SpectrumAnalyser::Levels&, double sampleRate,
                    juce::Colour);

/** Below a full mix (0 to 1) a dashed curve shows the share of the response that is left. */
void paintEqResponse (juce::Graphics&, const ResponsePlot&, const Decibels& response, float mix);

/** "Band 1   440 Hz   A4" */
juce::String bandReadoutText (int band, float hz);
void paintBandReadout (juce::Graphics&, const ResponsePlot&, int band, const EqBandShape&);

void paintBandDot (juce::Graphics&, const ResponsePlot&, const EqBandShape&, bool selected, bool dragged);

} // namespace Thudmesh
