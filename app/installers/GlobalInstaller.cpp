/*
 * Loads the settings assets and saved data as members, then hands them, the devices and the
 * services to the container. The constructor already reads the template library, the sprite
 * library and the scheduler from the container, so those must be bound before an installer is
 * made. Bound instances stay owned by this object or by the devices, so the container must be
 * disposed before the installer goes. Services are only described here; they are created by a
 * later `CreateAll`, once the scene has added its own bindings.
 */
#include "app/installers/GlobalInstaller.h"

#include "ads/MAds.h"
#include "ads/MInternet.h"
#include "core/feedback/MEffects.h"
#include "core/feedback/MVibration.h"
#include "core/popups/MPopup.h"
#include "engine/time/MainThreadQueue.h"
#include "platform/adverts/LocalMediationSdk.h"

namespace carousel {
namespace {

constexpr float kSoundVolume = 0.9f;
constexpr float kMusicVolume = 0.6f;

} // namespace

// Members are initialised in the order of the header, whatever the order of this list. Both
// `devices` and `container` are kept as references and must outlive the installer.
GlobalInstaller::GlobalInstaller(const Devices& devices, Container& container)
    : devices(devices), container(container), projectConstants(devices.assets),
      poolInstaller(SpawnPoolInstaller::Load(devices.assets, container.Get<TemplateLibrary>())),
      mData(devices.preferences, devices.clipboard, container.Get<Scheduler>()),
      mAnalytics(devices.preferences, devices.publisherAnalytics, devices.vendorAnalytics),
      audioSourceSetting{devices.audio.CreateSource(kSoundVolume),
                         devices.audio.CreateSource(kMusicVolume)},
      soundSettings(SoundSettings::Load(devices.assets, devices.audio)),
      gameSettings(GameSettings::Load(devices.assets, container.Get<SpriteLibrary>())),
      adsSettings(AdsSettings::Load(devices.assets)),
      networkSettings(NetworkSettings::Load(devices.assets)) {}

void GlobalInstaller::InstallBindings() {
    BindDevices();
    BindManagers();
    BindSpawnPool();
}

void GlobalInstaller::BindDevices() {
    container.BindInstance(devices.screen);
    container.BindInstance(devices.haptics);
    container.BindInstance(devices.http);
    container.BindInstance(devices.udp);
    container.BindInstance(devices.identity);
    container.BindInstance(adsSettings);
    container.BindInstance(networkSettings);
    // The local provider shows its advert in the game's own scene, which binds the screen for it.
    container.BindNewAs<MediationSdk, LocalMediationSdk, Scheduler, AdvertScreen>();
}

// The services are initialised in the order in which they are bound here.
void GlobalInstaller::BindManagers() {
    container.BindInstance(audioSourceSetting);
    container.BindInstance(soundSettings);
    container.BindInstance(gameSettings);
    container.BindInstance(mData);
    container.BindInstance(mAnalytics);
    // `MPool` is bound at the end of this method, so this binding must not need its dependencies
    // yet.
    container.BindNew<MEffects, MPool, Tweener>();
    container.BindNew<MSound, AudioSourceSetting, SoundSettings, MData>();
    container.BindNew<MVibration, MData, Haptics>();
    container.BindNew<MGame, MData, Tweener>();
    container.BindNew<MPopup>();
    // The types after the first are the dependencies. `MInternet` is bound after this and so is
    // initialised after `MAds`, although `MAds` depends on it.
    container.BindNew<MAds, MInternet, MediationSdk, AdsSettings, DeviceIdentity, Scheduler,
                      MainThreadQueue>();
    container.BindNew<MInternet, HttpClient, UdpClient, NetworkSettings, Scheduler>();
    container.BindInstance(poolInstaller);
    container.BindNew<MPool, Container, SpawnPoolInstaller>();
}

void GlobalInstaller::BindSpawnPool() {
    // The pools come from the installer itself and not from the container, so this needs no
    // service to exist.
    for (const BindPool& entry : poolInstaller.BindPools())
        container.BindInstance(*entry.transform);
}

} // namespace carousel
