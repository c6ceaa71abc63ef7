#pragma once

#include "engine/dsp/Stereo.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

// The one place of vector (SIMD) arithmetic: every loop that takes several samples at once goes through `Floats` (two
// stereo frames, left, right, left, right) or `Doubles` (one stereo frame in double precision). Each has a plain form,
// which is compiled everywhere so that the tests hold it to the vector one, and one with SSE2, which every x86-64
// processor has. THUDMESH_PLAIN_VECTORS makes the plain forms the ones in use.

#if (defined(__SSE2__) || defined(_M_X64)) && ! defined(THUDMESH_PLAIN_VECTORS)
#include <emmintrin.h>
#define THUDMESH_SSE2 1
#else
#define THUDMESH_SSE2 0
#endif

namespace Thudmesh::Vectors
{

struct PlainFloats
{
    static PlainFloats load (const Stereo* frames) noexcept
    {
        return { { frames[0].left, frames[0].right, frames[1].left, frames[1].right } };
    }

    static PlainFloats all (float value) noexcept { return { { value, value, value, value } }; }

    void store (Stereo* frames) const noexcept { frames[0] = { v[0], v[1] }, frames[1] = { v[2], v[3] }; }

    std::array<float, 4> lanes() const noexcept { return v; }

    /** Lanes 0 and 2 of `a`, then of `b`: the left channels of four frames. */
    static PlainFloats evens (PlainFloats a, PlainFloats b) noexcept { return { { a.v[0], a.v[2], b.v[0], b.v[2] } }; }
    static PlainFloats odds (PlainFloats a, PlainFloats b) noexcept { return { { a.v[1], a.v[3], b.v[1], b.v[3] } }; }

    friend PlainFloats operator+ (PlainFloats a, PlainFloats b) noexcept { return each (a, b, std::plus {}); }
    friend PlainFloats operator* (PlainFloats a, PlainFloats b) noexcept { return each (a, b, std::multiplies {}); }

    /** As the processor's maximum: `b` where either is not a number. */
    friend PlainFloats max (PlainFloats a, PlainFloats b) noexcept
    {
        return each (a, b, [] (float x, float y) { return x > y ? x : y; });
    }

    PlainFloats magnitudes() const noexcept
    {
        return each (*this, *this, [] (float x, float) { return std::abs (x); });
    }

    /** Each as it is, or 0 where it is not finite. */
    PlainFloats finiteOrZero() const noexcept
    {
        return each (*this, *this,
                     [] (float x, float) { return std::abs (x) <= std::numeric_limits<float>::max() ? x : 0.0f; });
    }

    /** A bit for each lane, lane 0 the lowest: whether it is at most, or above, the other's. */
    unsigned atMost (PlainFloats bound) const noexcept { return bits (*this, bound, std::less_equal {}); }
    unsigned above (PlainFloats bound) const noexcept { return bits (*this, bound, std::greater {}); }

    std::array<float, 4> v;

private:
    template <typename Function>
    static PlainFloats each (PlainFloats a, PlainFloats b, Function function) noexcept
    {
        return { { function (a.v[0], b.v[0]), function (a.v[1], b.v[1]), function (a.v[2], b.v[2]),
                   function (a.v[3], b.v[3]) } };
    }

    template <typename Compare>
    static unsigned bits (PlainFloats a, PlainFloats b, Compare compare) noexcept
    {
        auto mask = 0u;

        for (std::size_t lane = 0; lane < 4; ++lane)
            mask |= (compare (a.v[lane], b.v[lane]) ? 1u : 0u) << lane;

        return mask;
    }
};

struct PlainDoubles
{
    using Wide = BasicStereo<double>;

    static PlainDoubles load (const Wide& frame) noexcept { return { frame }; }
    static PlainDoubles all (double value) noexcept { return { Wide::both (value) }; }
    void store (Wide& frame) const noexcept { frame = v; }

    friend PlainDoubles operator+ (PlainDoubles a, PlainDoubles b) noexcept { return { a.v + b.v }; }
    friend PlainDoubles operator- (PlainDoubles a, PlainDoubles b) noexcept { return { a.v - b.v }; }
    friend PlainDoubles operator* (PlainDoubles a, PlainDoubles b) noexcept { return { a.v * b.v }; }

    Wide v;
};

#if THUDMESH_SSE2
struct Sse2Floats
{
    static Sse2Floats load (const Stereo* frames) noexcept { return { _mm_loadu_ps (&frames->left) }; }
    static Sse2Floats all (float value) noexcept { return { _mm_set1_ps (value) }; }
    void store (Stereo* frames) const noexcept { _mm_storeu_ps (&frames->left, v); }

    std::array<float, 4> lanes() const noexcept
    {
        alignas (16) std::array<float, 4> each;
        _mm_store_ps (each.data(), v);
        return each;
    }

    static Sse2Floats evens (Sse2Floats a, Sse2Floats b) noexcept
    {
        return { _mm_shuffle_ps (a.v, b.v, _MM_SHUFFLE (2, 0, 2, 0)) };
    }

    static Sse2Floats odds (Sse2Floats a, Sse2Floats b) noexcept
    {
        return { _mm_shuffle_ps (a.v, b.v, _MM_SHUFFLE (3, 1, 3, 1)) };
    }

    friend Sse2Floats operator+ (Sse2Floats a, Sse2Floats b) noexcept { return { _mm_add_ps (a.v, b.v) }; }
    friend Sse2Floats operator* (Sse2Floats a, Sse2Floats b) noexcept { return { _mm_mul_ps (a.v, b.v) }; }
    friend Sse2Floats max (Sse2Floats a, Sse2Floats b) noexcept { return { _mm_max_ps (a.v, b.v) }; }

    Sse2Floats magnitudes() const noexcept
    {
        return { _mm_and_ps (v, _mm_castsi128_ps (_mm_set1_epi32 (0x7fffffff))) };
    }

    Sse2Floats finiteOrZero() const noexcept
    {
        return { _mm_and_ps (v, _mm_cmple_ps (magnitudes().v, _mm_set1_ps (std::numeric_limits<float>::max()))) };
    }

    unsigned atMost (Sse2Floats bound) const noexcept { return (unsigned) _mm_movemask_ps (_mm_cmple_ps (v, bound.v)); }
    unsigned above (Sse2Floats bound) const noexcept { return (unsigned) _mm_movemask_ps (_mm_cmpgt_ps (v, bound.v)); }

    __m128 v;
};

struct Sse2Doubles
{
    using Wide = BasicStereo<double>;

    static Sse2Doubles load (const Wide& frame) noexcept { return { _mm_loadu_pd (&frame.left) }; }
    static Sse2Doubles all (double value) noexcept { return { _mm_set1_pd (value) }; }
    void store (Wide& frame) const noexcept { _mm_storeu_pd (&frame.left, v); }

    friend Sse2Doubles operator+ (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_add_pd (a.v, b.v) }; }
    friend Sse2Doubles operator- (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_sub_pd (a.v, b.v) }; }
    friend Sse2Doubles operator* (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_mul_pd (a.v, b.v) }; }

    __m128d v;
};

using Floats = Sse2Floats;
using Doubles = Sse2Doubles;
#else
using Floats = PlainFloats;
using Doubles = PlainDoubles;
#endif

} // namespace Thudmesh::Vectors
