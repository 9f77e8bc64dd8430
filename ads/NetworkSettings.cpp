/*
 * Reads the address for the online probe and the host and port of the time server from the
 * `NetworkSettings` asset; each entry must be present.
 */
#include "ads/NetworkSettings.h"

#include <nlohmann/json.hpp>

namespace carousel {
namespace {

// A UDP port is a 16-bit number.
constexpr int kHighestPort = 65535;

} // namespace

NetworkSettings NetworkSettings::Load(const Assets& assets) {
    NetworkSettings settings;
    assets.ReadSettings("NetworkSettings", [&](const Json& json) {
        json.at("ProbeAddress").get_to(settings.ProbeAddress);
        json.at("TimeServerHost").get_to(settings.TimeServerHost);
        settings.TimeServerPort =
            ReadInt(json.at("TimeServerPort"), "TimeServerPort", 1, kHighestPort);
    });
    return settings;
}

} // namespace carousel
