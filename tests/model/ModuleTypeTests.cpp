#include "model/ModuleType.h"

#include <gtest/gtest.h>

namespace Thudmesh
{
// A list of favourites or a damaged file may name any variant.
TEST (ModuleType, ATypeWithoutARowIsNamedByItsKind)
{
    const std::pair<ModuleType, const char*> cases[] {
        { { ModuleKind::bypass, 0 }, "Bypass" },
        { { ModuleKind::filter, 99 }, "Filter" },
        { { ModuleKind::eq, 7 }, "Advanced EQ" },
        { { ModuleKind::dynamics, 6 }, "Dynamics" },
        { { ModuleKind::utility, maxVariants }, "Utility" },
        { typeOf (UtilityType::groupOut), "Group Out" },
    };

    for (const auto& [type, name] : cases)
        EXPECT_STREQ (typeNameOf (type), name) << (int) type.kind << ":" << type.variant;
}
} // namespace Thudmesh
