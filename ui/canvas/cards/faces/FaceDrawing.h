#pragma once

#include "ui/canvas/CardGeometry.h"
#include "ui/common/PathArea.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

/** The band between a card's header and its controls, in the card's coordinates. Every card with a plot is as wide. */
inline const auto faceArea = CardGeometry::faceArea ({ CardGeometry::cardWidth, CardGeometry::tallHeight });

/** The line through the middle of faceArea: silence, or 0 dB. */
void drawCentreLine (juce::Graphics&, float alpha = 0.1f);

/** A 1 px line from the top of faceArea to its bottom. */
void drawFaceMarker (juce::Graphics&, int x, juce::Colour);

/** The small figure that says where a marker stands. */
void drawMarkerLabel (juce::Graphics&, const juce::String& text, int markerX, int bottom, juce::Colour);

/** A dim line of text along the bottom of faceArea. */
void drawFaceHint (juce::Graphics&, const juce::String& text, float fontHeight = 10.0f);

inline constexpr auto fullEditorHint = "Double-click for full editor";
inline constexpr auto drawCurveHint = "Double-click to draw";
inline constexpr std::array bandNames { "LOW", "MID", "HIGH" };

/** The share of faceArea that audio at full scale takes. */
inline constexpr float waveformHeight = 0.96f;

/** The x at a position 0..1 across faceArea. */
float faceX (float position);

/** The y of a level, where -1 is the bottom of faceArea and 1 its top. Levels beyond that are flattened. */
float faceY (float level);

/** A line across faceArea through numSegments + 1 points; the function gives the y for a position 0..1. */
juce::Path traceAcrossFace (int numSegments, const std::function<float (float position)>& yAt);

void strokeCurve (juce::Graphics&, const juce::Path&, juce::Colour, float thickness = 1.4f);

} // namespace Thudmesh
