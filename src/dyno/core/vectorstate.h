#pragma once

// The model's arithmetic is plain SSE2, which every x86-64 processor has. Code elsewhere in a
// running program (the window system's libraries) can leave the upper halves of the AVX
// registers marked in use; every SSE2 instruction after that waits on its register's old
// contents, and a model run takes ten times as long. `vzeroupper` marks the upper halves
// unused again; it exists only where the processor has AVX.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

[[gnu::target("avx")]] inline void zeroUpperHalves() { _mm256_zeroupper(); }

inline void clearUpperHalves() {
    if (__builtin_cpu_supports("avx")) zeroUpperHalves();
}
#else
inline void clearUpperHalves() {}
#endif
