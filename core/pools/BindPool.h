#pragma once

#include "engine/scene/ObjectPool.h"
#include "engine/scene/TemplateLibrary.h"

#include <optional>

namespace carousel {

/// One entry of the pool table: a template, and the pool of its instances.
struct BindPool {
    const std::string& Name() const { return transform->name; }

    void Init(ObjectPool::Actions actions, bool collectionCheck, int defaultCapacity, int maxSize) {
        pool.emplace(std::move(actions), collectionCheck, defaultCapacity, maxSize);
    }

    void InitName() {
        if (transform)
            groupTitle = Name();
    }

    std::string groupTitle = "Dynamic group title";
    const Template* transform = nullptr;
    /// The component class by which the pool is also found, when `AddInTypeDictonary` is set.
    std::string Type = "Transform";
    /// Whether releasing an instance twice is caught.
    bool CollectionCheck = true;
    int DefaultCapacity = 10;
    /// The most idle instances that are kept.
    int MaxSize = 10;
    bool AddInTypeDictonary = false;
    std::optional<ObjectPool> pool{};
};

} // namespace carousel
