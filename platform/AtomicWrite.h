#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace carousel {

/// Replaces a file so that a kill or a power cut at any moment leaves the old contents or the new.
/// No other process can do the same from before `compose` is called until its result is in place.
/// Throws `std::system_error`.
void AtomicWrite(const std::filesystem::path& path, const std::function<std::string()>& compose);

} // namespace carousel
