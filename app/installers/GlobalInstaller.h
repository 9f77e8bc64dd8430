#pragma once

#include "ads/AdsSettings.h"
#include "ads/NetworkSettings.h"
#include "app/Devices.h"
#include "app/installers/Installer.h"
#include "core/analytics/MAnalytics.h"
#include "core/feedback/MSound.h"
#include "core/pools/SpawnPoolInstaller.h"

namespace carousel {

/// Loads and keeps the settings assets and the saved data, and binds them and the services.
class GlobalInstaller final : public Installer {
public:
    GlobalInstaller(const Devices& devices, Container& container);

    void InstallBindings() override;

private:
    void BindDevices();
    void BindManagers();
    void BindSpawnPool();

    const Devices& devices;
    Container& container;
    ProjectConstants projectConstants;
    SpawnPoolInstaller poolInstaller;
    MData mData;
    MAnalytics mAnalytics;
    AudioSourceSetting audioSourceSetting;
    SoundSettings soundSettings;
    GameSettings gameSettings;
    AdsSettings adsSettings;
    NetworkSettings networkSettings;
};

} // namespace carousel
