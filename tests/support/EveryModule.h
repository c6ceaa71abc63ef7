#pragma once

#include "model/ModuleType.h"

#include <string>
#include <vector>

namespace Thudmesh
{
/** Every type of every kind but the empty slot. */
inline std::vector<ModuleType> everyModuleType()
{
    std::vector<ModuleType> types;

    for (int kind = 0; kind < numChoices<ModuleKind>; ++kind)
        if (const auto typeParam = typeParamOf (ModuleKind (kind)))
            for (int variant = 0; variant < (int) specOf (*typeParam).items.size(); ++variant)
                types.push_back ({ ModuleKind (kind), variant });

    return types;
}

/** A name for a row of tests or benchmarks, such as "Filter_CombPlus". */
inline std::string identifierOf (ModuleType type)
{
    const juce::String variant = specOf (*typeParamOf (type.kind)).items[(size_t) type.variant];
    return (nameOf (type.kind) + ("_" + variant.replace ("+", "Plus").replace ("-", "Minus").removeCharacters (" &")))
        .toStdString();
}
} // namespace Thudmesh
