#pragma once

#include "app/installers/GlobalInstaller.h"
#include "engine/Engine.h"

namespace carousel {

/// The whole game on a set of devices, from the preloader on. Whoever owns it supplies the time and
/// the pointer, and shows the draw list. A missing or broken data file throws `DataError`, here or
/// from one of the first steps.
class Game {
public:
    Game(const Devices& devices, std::uint32_t seed);
    ~Game();

    Engine& GetEngine() { return engine; }
    const SpriteLibrary& Sprites() const { return sprites; }

    /// Whether the game's scene has taken over from the preloader.
    bool HasBooted() const { return installer.has_value(); }

private:
    SceneRecipe BootRecipe();
    void BuildBoot();

    Devices devices;
    SpriteLibrary sprites;
    TemplateLibrary templates;
    Engine engine;
    std::optional<GlobalInstaller> installer;
};

} // namespace carousel
