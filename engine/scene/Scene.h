#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Node.h"

#include <array>

namespace carousel {

/// The tree of nodes, and the bookkeeping that starts, steps and destroys what is in it.
class Scene {
public:
    explicit Scene(Container& container) : container(container) {}

    /// Whatever has no parent of its own hangs here, in world units.
    Node& Root() { return root; }

    Container& GetContainer() const { return container; }

    /// Adds the full-screen node under which things are laid out in canvas units.
    Node& AddCanvas();

    /// Starts the components that have become active, in the order in which they did.
    void StartComponents();
    void Step(FramePhase phase) { Steps(phase).Execute(); }
    void DeleteDestroyed();
    /// Deletes every node at once. Not to be called from inside one of them.
    void Clear() { root.children.clear(); }

    /// The active graphics, furthest first. Good until the next call.
    const std::vector<Graphic*>& GraphicsBackToFront();

private:
    friend class Component;
    friend class Node;

    struct Layered {
        float depth;
        Graphic* graphic;
    };

    ReactiveCommand<>& Steps(FramePhase phase) { return steps[static_cast<int>(phase)]; }
    void Collect(const Node& node, float depth);

    Container& container;
    std::array<ReactiveCommand<>, 3> steps;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Node>> toDestroy;
    std::vector<Layered> layered;
    std::vector<Graphic*> backToFront;
    Node root{*this, nullptr, "Root"};
};

} // namespace carousel
