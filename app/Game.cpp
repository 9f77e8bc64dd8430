#include "app/Game.h"

#include "app/ScenePreloader.h"
#include "app/scenes/Scenes.h"
#include "app/templates/Templates.h"

namespace carousel {
namespace {

constexpr const char* kFirstScene = "Preloader";

/// The art is rasterised over this many frames, so that the progress bar has something to show.
constexpr std::size_t kArtSteps = 3;

} // namespace

Game::Game(const Devices& devices, std::uint32_t seed)
    : devices(devices), sprites(devices.assets), templates(MakeTemplates()), engine(seed) {
    engine.container.BindInstance(sprites);
    engine.container.BindInstance(templates);

    engine.sceneLoader.Register(kFirstScene,
                                {{}, [this] { BuildPreloaderScene(engine.scene.AddCanvas()); }});
    engine.sceneLoader.Register(ScenePreloader::kGameScene, BootRecipe());
    engine.sceneLoader.LoadAsync(kFirstScene);
}

Game::~Game() {
    // Both use what the installer owns.
    engine.container.Dispose();
    engine.scene.Clear();
}

SceneRecipe Game::BootRecipe() {
    SceneRecipe recipe{{}, [this] { BuildBoot(); }};
    for (std::size_t step = 0; step < kArtSteps; ++step) {
        const std::size_t first = sprites.All().size() * step / kArtSteps;
        const std::size_t end = sprites.All().size() * (step + 1) / kArtSteps;
        recipe.preparations.push_back([this, share = sprites.All().subspan(first, end - first)] {
            devices.screen.Preload(share);
        });
    }
    return recipe;
}

void Game::BuildBoot() {
    installer.emplace(devices, engine.container);
    installer->InstallBindings();
    BuildBootScene(engine.scene.AddCanvas());
    engine.container.CreateAll();

    // The timers need the saved level, and the scene, which starts after this, needs the pools.
    engine.container.Get<MData>().Awake(devices.assets, engine.container.Get<GameSettings>());
    engine.container.Initialize();
    devices.preferences.ReportDamage();
}

} // namespace carousel
