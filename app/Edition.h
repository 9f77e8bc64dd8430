#pragma once

#include "engine/assets/Assets.h"

namespace carousel {

enum class Edition { Game, Editor };

/// The editor is the same program as the game. Only its `ProjectConstants` asset is another.
inline Assets AssetsOf(Edition edition, const std::filesystem::path& dataFolder) {
    if (edition == Edition::Editor)
        return Assets({dataFolder / "editor", dataFolder});
    return Assets({dataFolder});
}

} // namespace carousel
