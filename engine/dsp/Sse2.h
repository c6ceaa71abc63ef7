#pragma once

#include "engine/dsp/Stereo.h"

#include <limits>

// Every x86-64 processor has SSE2; elsewhere the plain code that sits beside each use of it runs.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define THUDMESH_SSE2 1
#else
#define THUDMESH_SSE2 0
#endif

#if THUDMESH_SSE2
namespace Thudmesh::Sse2
{
/** Two frames from `frame` on, both channels of each: left, right, left, right. */
inline __m128 load (const Stereo* frame) noexcept
{
    return _mm_loadu_ps (&frame->left);
}
inline void store (Stereo* frame, __m128 frames) noexcept
{
    _mm_storeu_ps (&frame->left, frames);
}

/** Each sample's magnitude. */
inline __m128 magnitudes (__m128 x) noexcept
{
    return _mm_and_ps (x, _mm_castsi128_ps (_mm_set1_epi32 (0x7fffffff)));
}

/** Each sample as it is, or 0 where it is not finite. */
inline __m128 finiteOrZero (__m128 x) noexcept
{
    return _mm_and_ps (x, _mm_cmple_ps (magnitudes (x), _mm_set1_ps (std::numeric_limits<float>::max())));
}
} // namespace Thudmesh::Sse2
#endif
