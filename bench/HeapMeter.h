#pragma once

#include <cstddef>

namespace carousel {

/// What `new` has handed out and `delete` has not had back, to the byte. The allocator's own figure
/// wanders by kilobytes, since it counts the freed blocks that it keeps at hand.
std::size_t LiveHeapBytes();

} // namespace carousel
