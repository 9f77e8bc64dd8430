/*
 * Loads the build's flags and makes the loaded object reachable through a static pointer.
 */
#include "core/settings/ProjectConstants.h"

#include <nlohmann/json.hpp>

namespace carousel {

ProjectConstants::ProjectConstants(const Assets& assets) {
    assets.ReadSettings("ProjectConstants", [this](const Json& json) {
        json.at("constructor").get_to(constructor);
        json.at("enabledSorvel").get_to(EnabledSorvel);
        json.at("purchasing").get_to(Purchasing);
        json.at("advertising").get_to(Advertising);
        json.at("secondaryAnalytics").get_to(SecondaryAnalyticsEnabled);
        json.at("versionCode").get_to(VersionCode);
    });
    // Comes last, so a read that throws leaves the earlier instance in place.
    instance = this;
}

ProjectConstants::~ProjectConstants() {
    // If a later object has taken over as the instance, destroying this one must not clear it.
    if (instance == this)
        instance = nullptr;
}

ProjectConstants& ProjectConstants::Instance() {
    if (!instance)
        throw std::logic_error("ProjectConstants is not loaded");
    return *instance;
}

} // namespace carousel
