#pragma once

#include "engine/base/Container.h"
#include "engine/base/Disposable.h"
#include "engine/base/Ref.h"
#include "engine/time/Task.h"

namespace carousel {

class Node;

/// The per-frame steps, in the order in which they run. Tweens step between the first two.
enum class FramePhase { Update, Layout, LateUpdate };

/// A piece of behaviour on a node. It wakes in its constructor, starts once when it is first active
/// in a frame, and lives as long as its node, also while that waits in a pool.
class Component : public Referable {
public:
    explicit Component(Node& node) : node(node) {}
    virtual ~Component() = default;

    Node& GetNode() const { return node; }

    /// A disabled component is not drawn, stepped or given pointer events.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

protected:
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// The object that the scene's container holds for a class. Meant for field initialisers.
    template <class T>
    T& Inject() const {
        return GetContainer().Get<T>();
    }

    /// Runs `step` in every frame in which the component is active and enabled.
    void EveryFrame(FramePhase phase, std::function<void()> step);

    /// Starts a task that goes on for as long as `owner` keeps it.
    Disposable Run(DisposableGroup& owner, Task task) const;

    Node& node;
    /// What ends with the component, and no sooner.
    DisposableGroup lifetime;

private:
    friend class Node;
    friend class Scene;

    Container& GetContainer() const;
    void RefreshLive();

    bool enabled = true;
    bool live = false;
    bool started = false;
};

} // namespace carousel
