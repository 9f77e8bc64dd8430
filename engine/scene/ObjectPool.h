#pragma once

#include "engine/scene/Node.h"

namespace carousel {

/// Keeps released scene objects for reuse, and hands out the one released last.
class ObjectPool {
public:
    struct Actions {
        std::function<Node&()> create;
        std::function<void(Node&)> onGet;
        std::function<void(Node&)> onRelease;
        std::function<void(Node&)> onDestroy;
    };

    /// With `collectionCheck`, releasing an idle object throws. No more than `maxSize` are kept.
    ObjectPool(Actions actions, bool collectionCheck, int defaultCapacity, int maxSize);

    Node& Get();
    void Release(Node& object);

private:
    Actions actions;
    bool collectionCheck;
    int maxSize;
    std::vector<Ref<Node>> idle;
};

} // namespace carousel
