#pragma once

#include <filesystem>

namespace carousel {

/// The folder `data` beside the program or, for a program in a build folder, one above it.
std::filesystem::path FindDataFolder();

/// Where the user's system keeps this game's preferences.
std::filesystem::path FindPreferenceFolder();

} // namespace carousel
