#pragma once

#include "engine/input/Slider.h"
#include "engine/scene/SceneLoader.h"

namespace carousel {

/// Loads the game's scene, and shows how far that has got.
class ScenePreloader final : public Component {
public:
    static constexpr const char* kGameScene = "Boot";

    ScenePreloader(Node& node, Slider& slider) : Component(node), slider(slider) {}

private:
    void Start() override { Run(lifetime, Load()); }
    Task Load();

    SceneLoader& sceneLoader = Inject<SceneLoader>();
    Slider& slider;
};

} // namespace carousel
