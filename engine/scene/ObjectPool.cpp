/*
 * Hands out idle nodes from the back of a list and creates one when none is left. The list holds
 * references, not ownership, so a node can vanish while it waits.
 */
#include "engine/scene/ObjectPool.h"

#include <stdexcept>

namespace carousel {

ObjectPool::ObjectPool(Actions actions, bool collectionCheck, int defaultCapacity, int maxSize)
    : actions(std::move(actions)), collectionCheck(collectionCheck), maxSize(maxSize) {
    if (maxSize < 1)
        throw std::invalid_argument("a pool's MaxSize must be at least 1");
    idle.reserve(std::clamp(defaultCapacity, 0, maxSize));
}

Node& ObjectPool::Get() {
    // An idle object stays where it was in the tree, so it can be destroyed with its parent.
    Node* object = nullptr;
    // References to nodes that have since been destroyed come back null and are dropped on the
    // way. The entry that is found is popped too.
    for (; !object && !idle.empty(); idle.pop_back())
        object = idle.back().Get();
    if (!object)
        object = &actions.create();
    actions.onGet(*object);
    return *object;
}

void ObjectPool::Release(Node& object) {
    if (collectionCheck && std::ranges::find(idle, &object, &Ref<Node>::Get) != idle.end())
        throw std::logic_error(object.Name() + " was released to its pool twice");
    // Runs for an object that is about to be destroyed as well, when the pool is full.
    actions.onRelease(object);
    if (std::ssize(idle) < maxSize)
        idle.emplace_back(object);
    else
        actions.onDestroy(object);
}

} // namespace carousel
