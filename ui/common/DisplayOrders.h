#pragma once

#include "model/Parameters.h"

#include <span>

namespace Thudmesh
{

/** A choice parameter's indices in the order in which knobs and menus offer them.

    Stored patches fix the indices, so new types could only be appended; these orders put relatives side by side.
*/
using DisplayOrder = std::span<const int>;

extern const DisplayOrder filterTypeDisplayOrder;
extern const DisplayOrder distCurveDisplayOrder;
extern const DisplayOrder phatFilterTypeDisplayOrder;
extern const DisplayOrder phatFilterDistTypeDisplayOrder;
extern const DisplayOrder dualFilterTypeDisplayOrder;

/** Empty for a parameter that is shown in its own order. */
DisplayOrder displayOrderOf (ParamRef);

} // namespace Thudmesh
