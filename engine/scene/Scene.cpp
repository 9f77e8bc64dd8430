/*
 * Does the work that a scene's tree needs around its frames. Nodes and components queue themselves
 * for starting or deletion, and the passes here empty those queues. Drawing order is gathered
 * afresh from the tree on each request.
 */
#include "engine/scene/Scene.h"

#include "engine/graphics/Graphic.h"
#include "engine/scene/Canvas.h"

namespace carousel {

Node& Scene::AddCanvas() {
    return root.AddChild(kCanvasName)
        .SetSizeDelta(kCanvasSize)
        .SetLocalScale(Uniform(kCanvasScale));
}

void Scene::StartComponents() {
    // What one start creates is started in the same pass.
    for (std::size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i].Get();
        // One that is not live now is dropped; it queues itself again when it next goes live,
        // since it has not started.
        if (!component || !component->live || component->started)
            continue;
        component->started = true;
        RunLogged([&] { component->Start(); });
    }
    toStart.clear();
}

void Scene::DeleteDestroyed() {
    // The queue is emptied first, so a node destroyed during these deletions waits for the next
    // pass.
    for (const Ref<Node>& node : std::exchange(toDestroy, {})) {
        // The reference is null if the node already went with an ancestor. Otherwise the detached
        // result is discarded, which deletes it.
        if (node)
            node->Detach();
    }
}

const std::vector<Graphic*>& Scene::GraphicsBackToFront() {
    layered.clear();
    Collect(root, 0);
    // The sort is stable, so graphics of equal depth keep their tree order and later ones are
    // drawn on top.
    std::ranges::stable_sort(layered, std::greater(), &Layered::depth);

    backToFront.clear();
    for (const Layered& entry : layered)
        backToFront.push_back(entry.graphic);
    return backToFront;
}

void Scene::Collect(const Node& node, float depth) {
    depth += node.localDepth;
    for (Graphic* graphic : node.graphics) {
        if (graphic->IsActiveAndEnabled())
            layered.push_back({depth, graphic});
    }
    for (const auto& child : node.children) {
        if (child->activeSelf)
            Collect(*child, depth);
    }
}

} // namespace carousel
