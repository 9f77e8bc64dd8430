#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace carousel {

/// Whom the game asks whether it is online, and what time it is.
struct NetworkSettings {
    /// Throws `DataError`.
    static NetworkSettings Load(const Assets& assets);

    std::string ProbeAddress;
    std::string TimeServerHost;
    int TimeServerPort = 0;
};

} // namespace carousel
