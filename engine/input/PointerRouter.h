#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <map>

namespace carousel {

struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    /// In canvas units.
    Vec2 position;
    /// Tells fingers apart.
    std::int64_t pointer = 0;
};

/// Gives each press to the topmost thing under it, and follows it until the pointer lifts.
class PointerRouter {
public:
    explicit PointerRouter(Scene& scene) : scene(scene) {}

    /// The event is delivered at the start of the next frame.
    void Post(const PointerEvent& event) { posted.push_back(event); }
    void DeliverPosted();
    /// The next `count` deliveries drop their events.
    void IgnoreFrames(int count) { framesToIgnore = count; }

    /// The component that a tap at a world position would reach, if any.
    Component* TargetAt(Vec2 position);

private:
    struct Press {
        Ref<Component> target;
        PointerHandler* handler;
        bool inside = true;
    };

    void Deliver(const PointerEvent& event);
    void Drag(Press& press, Vec2 position);
    void Release(const Press& press, Vec2 position);

    Scene& scene;
    std::vector<PointerEvent> posted;
    std::map<std::int64_t, Press> presses;
    int framesToIgnore = 0;
};

} // namespace carousel
