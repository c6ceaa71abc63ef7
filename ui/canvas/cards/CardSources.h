#pragma once

#include "plugin/Uses.h"

namespace Thudmesh
{

class Analysis;
class CurveStore;
class PatchLayout;
class SampleSlots;
class ShownParameters;

/** What a card uses of the plug-in. */
using CardSources = Uses<const ShownParameters, const Analysis, const CurveStore, const SampleSlots, const PatchLayout>;

} // namespace Thudmesh
