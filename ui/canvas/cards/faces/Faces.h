#pragma once

#include "ui/canvas/cards/faces/FaceSnapshot.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** Draws what a module shows between the header and the controls, in the card's coordinates. */
using FacePainter = void (*) (juce::Graphics&, const FaceSnapshot&);

/** Null for a module that has no face. */
FacePainter facePainterOf (ModuleType);

// Each row of `THUDMESH_MODULES` names its face, defined in one of the files beside this one.
#define THUDMESH_FACE(Kind, id, name, sound, ports, face, ...)                                                         \
    void paint##face##Face (juce::Graphics&, const FaceSnapshot&);
THUDMESH_MODULES (THUDMESH_FACE)
#undef THUDMESH_FACE

} // namespace Thudmesh
