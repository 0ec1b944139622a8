#pragma once
#include <cstdio>
#include <cstdlib>

// A property of the reader that every input must keep; a broken one stops the run as a crash,
// so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                    \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition,       \
                         __FILE__, __LINE__);                                    \
            std::abort();                                                        \
        }                                                                        \
    } while (false)
