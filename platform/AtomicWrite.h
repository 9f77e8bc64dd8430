#pragma once

#include <filesystem>
#include <string_view>

namespace carousel {

/// Replaces a file so that a kill or a power cut at any moment leaves the old contents or the new.
/// Throws `std::system_error`.
void AtomicWrite(const std::filesystem::path& path, std::string_view contents);

} // namespace carousel
