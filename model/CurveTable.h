#pragma once

#include "model/Limits.h"

#include <array>
#include <memory>

namespace Thudmesh
{
inline constexpr int curveTableSize = 129;

/** A drawn shape: value i belongs to position i / 128. */
using CurveTable = std::array<float, curveTableSize>;

/** A stored table never changes. An empty pointer means the module's built-in shape. */
using CurvePtr = std::shared_ptr<const CurveTable>;

enum class CurveKind
{
    distCurve,
    lfoCurve,
    volShaperCurve,
    waveshaperCurve,
    sampleAmpEnvCurve,
    samplePitchEnvCurve,
    pitchEnvCurve
};

inline constexpr std::array slotCurveKinds { CurveKind::distCurve,           CurveKind::volShaperCurve,
                                             CurveKind::waveshaperCurve,     CurveKind::sampleAmpEnvCurve,
                                             CurveKind::samplePitchEnvCurve, CurveKind::pitchEnvCurve };

inline constexpr int numCurveKinds = (int) slotCurveKinds.size() + 1;

/** Every table of a patch, by kind and by slot or LFO. */
class CurveSet
{
public:
    CurvePtr& at (CurveKind kind, int index) noexcept { return tables[(size_t) kind][(size_t) index]; }
    const CurvePtr& at (CurveKind kind, int index) const noexcept { return tables[(size_t) kind][(size_t) index]; }

private:
    std::array<std::array<CurvePtr, numSlots>, numCurveKinds> tables;
};
} // namespace Thudmesh
