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

/** The response curve with its fill and glow. Below a full mix (0 to 1) a dashed curve shows the share of the response
    that is left. The outlines are kept until the curve, the mix or the plot changes: stroking them costs far more
    than filling them, and the analyser under them repaints the plot many times a second.
*/
class EqResponsePicture
{
public:
    void paint (juce::Graphics&, const ResponsePlot&, const Decibels& response, float mix);

private:
    void make (const ResponsePlot&, const Decibels& response, float mix);

    juce::Rectangle<int> plotArea;
    Decibels shownResponse;
    float shownMix = -1.0f;

    juce::Path area, line, mixedLine;
    std::array<juce::Path, 3> glows;
    int mixLabelY = 0;
};

/** "Band 1   440 Hz   A4" */
juce::String bandReadoutText (int band, float hz);
void paintBandReadout (juce::Graphics&, const ResponsePlot&, int band, const EqBandShape&);

void paintBandDot (juce::Graphics&, const ResponsePlot&, const EqBandShape&, bool selected, bool dragged);

} // namespace Thudmesh
