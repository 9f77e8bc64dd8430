/*
 * Asks SDL for the program's own folder and the user's writable one, and turns the answers into
 * paths.
 */
#include "platform/sdl/Folders.h"

#include "platform/sdl/Sdl.h"

namespace carousel {

using SdlString = SdlPointer<char, SDL_free>;

std::filesystem::path FindDataFolder() {
    const SdlString base(Require(SDL_GetBasePath(), "find the program's folder"));
    const std::filesystem::path beside = std::filesystem::path(base.get()) / "data";
    // From /game/build/data this gives /game/data. If neither folder exists, the one beside the
    // program is returned.
    const std::filesystem::path above = (beside / "../../data").lexically_normal();
    return !is_directory(beside) && is_directory(above) ? above : beside;
}

std::filesystem::path FindPreferenceFolder() {
    return SdlString(Require(SDL_GetPrefPath("", "carousel"), "find a folder to save in")).get();
}

} // namespace carousel
