#pragma once

// Every x86-64 processor has SSE2; elsewhere the plain code that sits beside each use of it runs.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define THUDMESH_SSE2 1
#else
#define THUDMESH_SSE2 0
#endif
