#include "ui/canvas/cards/faces/Faces.h"

namespace Thudmesh
{

namespace
{
#define THUDMESH_FACE(Kind, id, name, sound, ports, face, ...) paint##face##Face,
constexpr FacePainter painters[] { THUDMESH_MODULES (THUDMESH_FACE) };
#undef THUDMESH_FACE
} // namespace

void paintNoFace (juce::Graphics&, const FaceSnapshot&) {}

FacePainter facePainterOf (ModuleType type)
{
    const auto row = descriptorRowOf (type);
    return row < 0 || painters[row] == paintNoFace ? nullptr : painters[row];
}

} // namespace Thudmesh
