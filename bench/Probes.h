#pragma once

#include <string_view>

namespace carousel {

/// Launch time and memory belong to a whole process, so the benchmark starts itself again with the
/// name of a probe: "bare" or "game". A probe prints a line when it has come up, and then another
/// with its median frame time in seconds.
int RunProbe(std::string_view name);

} // namespace carousel
