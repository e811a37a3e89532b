#pragma once
// What a harness asserts: a broken promise stops the run as a finding.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The key the protected files of the seed corpus are made with.
inline constexpr char kFuzzKey[] = "fuzz key 1";
