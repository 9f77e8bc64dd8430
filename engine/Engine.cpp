#include "engine/Engine.h"

#include "engine/graphics/Graphic.h"

namespace carousel {
namespace {

/// A frame's input is gathered during the one before, so a new scene gets two frames of taps that
/// were aimed at the old one.
constexpr int kFramesAimedAtOldScene = 2;

} // namespace

Engine::Engine(std::uint32_t seed) : random(seed) {
    container.BindInstance(container);
    container.BindInstance(clock);
    container.BindInstance(random);
    container.BindInstance(mainThread);
    container.BindInstance(scheduler);
    container.BindInstance(tweener);
    container.BindInstance(physics);
    container.BindInstance(scene);
    container.BindInstance(sceneLoader);
}

Engine::~Engine() {
    container.Dispose();
}

void Engine::Step(float seconds) {
    clock.Advance(seconds);
    if (sceneLoader.Step())
        pointer.IgnoreFrames(kFramesAimedAtOldScene);
    mainThread.RunPosted();
    pointer.DeliverPosted();
    scene.StartComponents();

    scheduler.Step(Wait::Phase::Update);
    scene.Step(FramePhase::Update);
    tweener.Step();

    // What this frame has spawned is started and in its place before anybody sees it.
    scene.StartComponents();
    scene.Step(FramePhase::Layout);
    scene.Step(FramePhase::LateUpdate);
    scheduler.Step(Wait::Phase::EndOfFrame);
    scene.DeleteDestroyed();
}

const DrawList& Engine::Draw() {
    drawList.clear();
    for (const Graphic* graphic : scene.GraphicsBackToFront())
        graphic->Draw(drawList);
    return drawList;
}

} // namespace carousel
