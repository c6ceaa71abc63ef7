// Compiled once for each instruction set that the processor might have, the plain one included; the last pass adds the
// calls that choose.
#define HWY_COMPILE_ALL_ATTAINABLE
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/dsp/simd/VectorMath.cpp"
#include <hwy/foreach_target.h>

#include <hwy/contrib/math/math-inl.h>
#include <hwy/highway.h>

#include "engine/dsp/simd/VectorMath.h"

HWY_BEFORE_NAMESPACE();
namespace Thudmesh::VectorMath::HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

/** `function (tag, vector)` over every value, worked out in double precision and rounded once: closer to the library's
    own results than single precision would come. Whole vectors, then the rest one lane at a time.
*/
template <typename Function>
void eachInPlace (float* values, std::size_t count, Function function)
{
    const hn::ScalableTag<double> d;
    const hn::CappedTag<double, 1> one;
    const auto lanes = hn::Lanes (d);
    const auto apply = [&] (auto wide, std::size_t at)
    {
        const hn::Rebind<float, decltype (wide)> narrow;
        const auto result = function (wide, hn::PromoteTo (wide, hn::LoadU (narrow, values + at)));
        hn::StoreU (hn::DemoteTo (narrow, result), narrow, values + at);
    };

    std::size_t i = 0;

    for (; i + lanes <= count; i += lanes)
        apply (d, i);

    for (; i < count; ++i)
        apply (one, i);
}

void TanhEach (float* values, std::size_t count)
{
    // Held to +-20, where the tangent is 1 in double precision already, with a NaN passed on as it is: beyond the
    // range of an integer, the plain path's conversion to one is undefined.
    eachInPlace (values, count,
                 [] (auto d, auto v)
                 {
                     const auto limit = hn::Set (d, 20.0);
                     const auto isNumber = hn::Eq (v, v);
                     const auto held = hn::IfThenElseZero (isNumber, hn::Min (hn::Max (v, hn::Neg (limit)), limit));
                     return hn::IfThenElse (isNumber, hn::Tanh (d, held), v);
                 });
}

void SinEach (float* values, std::size_t count)
{
    eachInPlace (values, count, [] (auto d, auto v) { return hn::Sin (d, v); });
}

void Exp2Each (float* values, std::size_t count)
{
    eachInPlace (values, count,
                 [] (auto d, auto v) { return hn::Exp (d, hn::Mul (v, hn::Set (d, 0.6931471805599453))); });
}

void Log2Each (float* values, std::size_t count)
{
    eachInPlace (values, count, [] (auto d, auto v) { return hn::Log2 (d, v); });
}

void DbToGainEach (float* values, std::size_t count)
{
    eachInPlace (values, count,
                 [] (auto d, auto v)
                 { return hn::Exp (d, hn::Mul (v, hn::Set (d, 0.11512925464970229))); }); // ln 10 / 20
}

void SinCosEach (const double* radians, double* sines, double* cosines, std::size_t count)
{
    const hn::ScalableTag<double> d;
    const auto lanes = hn::Lanes (d);
    const hn::CappedTag<double, 1> one;
    std::size_t i = 0;

    for (; i + lanes <= count; i += lanes)
    {
        const auto angle = hn::LoadU (d, radians + i);
        hn::StoreU (hn::Sin (d, angle), d, sines + i);
        hn::StoreU (hn::Cos (d, angle), d, cosines + i);
    }

    for (; i < count; ++i)
    {
        const auto angle = hn::LoadU (one, radians + i);
        hn::StoreU (hn::Sin (one, angle), one, sines + i);
        hn::StoreU (hn::Cos (one, angle), one, cosines + i);
    }
}
} // namespace Thudmesh::VectorMath::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Thudmesh::VectorMath
{
HWY_EXPORT (TanhEach);
HWY_EXPORT (SinEach);
HWY_EXPORT (Exp2Each);
HWY_EXPORT (Log2Each);
HWY_EXPORT (DbToGainEach);
HWY_EXPORT (SinCosEach);

void tanhEach (std::span<float> values) noexcept
{
    HWY_DYNAMIC_DISPATCH (TanhEach) (values.data(), values.size());
}

void tanhEach (std::span<Stereo> frames) noexcept
{
    tanhEach (valuesOf (frames));
}

void sinEach (std::span<float> radians) noexcept
{
    HWY_DYNAMIC_DISPATCH (SinEach) (radians.data(), radians.size());
}

void exp2Each (std::span<float> powers) noexcept
{
    HWY_DYNAMIC_DISPATCH (Exp2Each) (powers.data(), powers.size());
}

void log2Each (std::span<float> values) noexcept
{
    HWY_DYNAMIC_DISPATCH (Log2Each) (values.data(), values.size());
}

void dbToGainEach (std::span<float> decibels) noexcept
{
    HWY_DYNAMIC_DISPATCH (DbToGainEach) (decibels.data(), decibels.size());
}

void sinCosEach (std::span<const double> radians, std::span<double> sines, std::span<double> cosines) noexcept
{
    HWY_DYNAMIC_DISPATCH (SinCosEach) (radians.data(), sines.data(), cosines.data(), radians.size());
}
} // namespace Thudmesh::VectorMath
#endif
