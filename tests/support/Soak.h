#pragma once

#include <cstdlib>

namespace carousel {

/// How much of its work a test of abuse does: a little in `make test`, and all in `make soak`.
inline int Rounds(int usually, int inSoak) {
    return std::getenv("CAROUSEL_SOAK") ? inSoak : usually;
}

} // namespace carousel
