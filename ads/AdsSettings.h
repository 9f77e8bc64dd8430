#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace carousel {

/// The game's account with the advert provider.
struct AdsSettings {
    /// Throws `DataError`.
    static AdsSettings Load(const Assets& assets);

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
};

} // namespace carousel
