#pragma once

#include "engine/base/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweener.h"

namespace carousel {

/// The frame loop and the facilities that it drives, all of them bound in the container. It has no
/// clock or window of its own: a caller steps it, and shows the draw list or not.
class Engine {
public:
    explicit Engine(std::uint32_t seed);
    ~Engine();

    void Step(float seconds);
    const DrawList& Draw();

    FrameClock clock;
    Random random;
    MainThreadQueue mainThread;
    Scheduler scheduler{clock};
    Tweener tweener{clock};
    Physics physics;
    Container container;
    Scene scene{container};
    SceneLoader sceneLoader{scene};
    PointerRouter pointer{scene};

private:
    DrawList drawList;
};

} // namespace carousel
