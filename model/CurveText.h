#pragma once

#include "model/CurveTable.h"
#include "model/LayoutKeys.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{
/** How the curves of one kind are kept in LAYOUT. */
struct CurveKindInfo
{
    CurveKind kind;
    IndexedKey valueKey;  ///< The table that is played.
    IndexedKey nodeKey;   ///< The control points that it was drawn from.
    CurveTable baseTable; ///< Where an edit of one point starts when nothing is drawn yet.
};

const std::array<CurveKindInfo, numCurveKinds>& curveKinds();
const CurveKindInfo& infoOf (CurveKind);

CurveTable makeIdentityCurve();

juce::String formatCurveValues (const CurveTable&);

/** Empty unless the text has exactly one field per value. Fields that are not finite numbers read as 0. */
CurvePtr parseCurveValues (const juce::String& text);

using CurveNodes = std::vector<juce::Point<float>>;

juce::String formatCurveNodes (const CurveNodes& nodes, const std::vector<float>& bends);

/** Leaves the lists alone and gives false unless the text holds at least two nodes and a bend per segment. */
bool parseCurveNodes (const juce::String& text, CurveNodes& nodes, std::vector<float>& bends);
} // namespace Thudmesh
