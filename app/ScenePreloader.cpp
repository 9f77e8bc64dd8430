#include "app/ScenePreloader.h"

namespace carousel {
namespace {

/// Lets the window show something before the heavy work begins.
constexpr float kBreathSeconds = 0.1f;

} // namespace

Task ScenePreloader::Load() {
    co_await Delay(kBreathSeconds);
    sceneLoader.LoadAsync(kGameScene);
    while (sceneLoader.IsLoading()) {
        slider.SetValue(sceneLoader.Progress());
        co_await NextFrame();
    }
}

} // namespace carousel
