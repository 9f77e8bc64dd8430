/*
 * Combines a component's own switch with its node's activity into one live flag, and calls the
 * enable and disable hooks only when that flag flips.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace carousel {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshLive();
}

void Component::EveryFrame(FramePhase phase, std::function<void()> step) {
    node.GetScene().Steps(phase).Subscribe(lifetime, [this, step = std::move(step)] {
        // The subscription outlasts disabling, so each step has to ask.
        if (live)
            RunLogged(step);
    });
}

Disposable Component::Run(DisposableGroup& owner, Task task) const {
    return Inject<Scheduler>().Start(owner, std::move(task));
}

Container& Component::GetContainer() const {
    return node.GetScene().GetContainer();
}

void Component::RefreshLive() {
    if (live == (enabled && node.IsActiveInHierarchy()))
        return;
    live = !live;
    if (!live) {
        OnDisable();
        return;
    }
    // Going off and on again before the first start queues the component twice; the scene skips
    // the second entry.
    if (!started)
        node.GetScene().toStart.emplace_back(*this);
    OnEnable();
}

} // namespace carousel
