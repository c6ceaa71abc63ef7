#pragma once

#include "ui/canvas/cards/faces/FaceSnapshot.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** Draws what a module shows between the header and the controls, in the card's coordinates. */
using FacePainter = void (*) (juce::Graphics&, const FaceSnapshot&);

/** Null for a module that has no face. */
FacePainter facePainterOf (ModuleType);

// Responses
void paintFilterFace (juce::Graphics&, const FaceSnapshot&);
void paintDualFilterFace (juce::Graphics&, const FaceSnapshot&);
void paintPhatFilterFace (juce::Graphics&, const FaceSnapshot&);
void paintAutoFilterFace (juce::Graphics&, const FaceSnapshot&);
void paintEqFace (juce::Graphics&, const FaceSnapshot&);
void paintFundamentalBoosterFace (juce::Graphics&, const FaceSnapshot&);

// Transfer curves and drawn shapes
void paintDistortionFace (juce::Graphics&, const FaceSnapshot&);
void paintClipDistortionFace (juce::Graphics&, const FaceSnapshot&);
void paintWaveshaperFace (juce::Graphics&, const FaceSnapshot&);
void paintVolumeShaperFace (juce::Graphics&, const FaceSnapshot&);
void paintPitchEnvelopeFace (juce::Graphics&, const FaceSnapshot&);

// Signals
void paintDynamicsFace (juce::Graphics&, const FaceSnapshot&);
void paintScopeFace (juce::Graphics&, const FaceSnapshot&);
void paintSampleFace (juce::Graphics&, const FaceSnapshot&);
void paintSubGeneratorFace (juce::Graphics&, const FaceSnapshot&);

// Routing and space
void paintMixerFace (juce::Graphics&, const FaceSnapshot&);
void paintBandSplitFace (juce::Graphics&, const FaceSnapshot&);
void paintOpenGroupFace (juce::Graphics&, const FaceSnapshot&);
void paintReverbFace (juce::Graphics&, const FaceSnapshot&);
void paintAdvancedReverbFace (juce::Graphics&, const FaceSnapshot&);

} // namespace Thudmesh
