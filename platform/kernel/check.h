// Invariant checks of the layer. They stay on in every build: a broken
// invariant inside the layer is a bug, never a result to hand to the program.
#pragma once

#include <cstdio>
#include <cstdlib>

#define W16_CHECK(condition)                                                                     \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)
