#pragma once
// Loops that profit from vector instructions or popcount, which the baseline x86-64 lacks: clones for
// newer processors are chosen at load time. Everything inlined into a cloned function is compiled for
// each target, so the hot loop of an engine is best one cloned function.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VEK_SCHNELLE_SCHLEIFE [[gnu::target_clones("default", "arch=x86-64-v2", "arch=x86-64-v3")]]
#else
#define VEK_SCHNELLE_SCHLEIFE
#endif
