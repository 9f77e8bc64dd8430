#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace carousel {

/// The file that a symbolic link leads to, whether or not it is there yet. Any other path, such as
/// a link to a folder or a device, stands for itself.
std::filesystem::path FollowLinks(std::filesystem::path path);

/// Replaces a file so that a kill or a power cut at any moment leaves the old contents or the new.
/// No other process can do the same from before `compose` is called until its result is in place.
/// Throws `std::system_error`.
void AtomicWrite(const std::filesystem::path& path, const std::function<std::string()>& compose);

} // namespace carousel
