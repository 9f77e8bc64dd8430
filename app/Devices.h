#pragma once

#include "engine/assets/Assets.h"
#include "engine/devices/Analytics.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Clipboard.h"
#include "engine/devices/DeviceIdentity.h"
#include "engine/devices/Haptics.h"
#include "engine/devices/HttpClient.h"
#include "engine/devices/PreferenceStore.h"
#include "engine/devices/Screen.h"
#include "engine/devices/UdpClient.h"

namespace carousel {

/// Everything outside the game. A player's are real, and a test's are not; all outlive the game.
struct Devices {
    Assets& assets;
    Screen& screen;
    AudioDevice& audio;
    Haptics& haptics;
    Clipboard& clipboard;
    PreferenceStore& preferences;
    PublisherAnalytics& publisherAnalytics;
    VendorAnalytics& vendorAnalytics;
    HttpClient& http;
    UdpClient& udp;
    DeviceIdentity& identity;
};

} // namespace carousel
