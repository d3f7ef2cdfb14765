#pragma once
// A broken promise of the code under test: says which and stops, so libFuzzer (or the
// corpus replay test) reports the input as a crash.
#include <cstdio>

#define UB_FUZZ_CHECK(condition)                                                              \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
      __builtin_trap();                                                                       \
    }                                                                                         \
  } while (false)
