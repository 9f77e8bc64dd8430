/*
 * Fills the SDK key and the two advert unit identifiers from the `AdsSettings` asset; `at` throws
 * for an absent entry, so none is optional.
 */
#include "ads/AdsSettings.h"

#include <nlohmann/json.hpp>

namespace carousel {

AdsSettings AdsSettings::Load(const Assets& assets) {
    AdsSettings settings;
    assets.ReadSettings("AdsSettings", [&](const Json& json) {
        json.at("SdkKey").get_to(settings.SdkKey);
        json.at("InterstitialAdUnitId").get_to(settings.InterstitialAdUnitId);
        json.at("RewardedAdUnitId").get_to(settings.RewardedAdUnitId);
    });
    return settings;
}

} // namespace carousel
