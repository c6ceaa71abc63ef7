#include "ui/canvas/cards/faces/Faces.h"

namespace Thudmesh
{

void paintNoFace (juce::Graphics&, const FaceSnapshot&) {}

namespace
{
// Settled as the program is compiled, where no linker can have folded paintNoFace into another empty function.
constexpr FacePainter orNone (FacePainter painter)
{
    return painter == paintNoFace ? nullptr : painter;
}

#define THUDMESH_FACE(Kind, id, name, sound, ports, face, ...) orNone (paint##face##Face),
constexpr FacePainter painters[] { THUDMESH_MODULES (THUDMESH_FACE) };
#undef THUDMESH_FACE
} // namespace

FacePainter facePainterOf (ModuleType type)
{
    const auto row = descriptorRowOf (type);
    return row < 0 ? nullptr : painters[row];
}

} // namespace Thudmesh
