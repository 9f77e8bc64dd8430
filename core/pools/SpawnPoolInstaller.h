#pragma once

#include "core/pools/BindPool.h"
#include "engine/assets/Assets.h"

#include <unordered_map>

namespace carousel {

/// The pool table. It builds one pool for each entry, and finds them by name and by class; a name
/// or class that it does not have throws `std::out_of_range`.
///
/// A spawn leaves the object where it last was, unless it is given a pose (a world position and a
/// rotation) or a parent. Under a new parent it keeps its world position and gets a scale of 1.
class SpawnPoolInstaller {
public:
    explicit SpawnPoolInstaller(std::vector<BindPool> bindPools);

    /// The loaded table has exactly one entry for each template.
    static SpawnPoolInstaller Load(const Assets& assets, const TemplateLibrary& templates);

    void Init(Container& container);
    const std::vector<BindPool>& BindPools() const { return bindPools; }

    /// `placement` is nothing, a parent, a pose, or a pose and a parent.
    template <class... Placement>
    Node& Spawn(std::string_view name, Placement&&... placement) {
        Node& instance = PoolNamed(name).Get();
        Place(instance, placement...);
        return instance;
    }

    template <class T, class... Placement>
    T& Spawn(Placement&&... placement) {
        Node& instance = PoolOf(typeid(T)).Get();
        T* component = instance.Get<T>();
        if (!component)
            throw std::logic_error(instance.Name() + " lacks the component of its pool's class");
        Place(instance, placement...);
        return *component;
    }

    Node& Despawn(std::string_view name, Node& target);

    template <class T>
    void Despawn(T& target) {
        PoolOf(typeid(T)).Release(target.GetNode());
    }

private:
    static void ActionOnGet(Node& object) { object.SetActive(true); }
    static void ActionOnRelease(Node& object) { object.SetActive(false); }
    static void ActionOnDestroy(Node& object) { object.Destroy(); }

    static void Place(Node&) {}
    static void Place(Node& instance, Node& parent);
    static void Place(Node& instance, Vec2 position, float rotation);
    static void Place(Node& instance, Vec2 position, float rotation, Node& parent);

    ObjectPool& PoolNamed(std::string_view name);
    ObjectPool& PoolOf(std::type_index type);

    std::vector<BindPool> bindPools;
    std::unordered_map<std::type_index, BindPool*> typeDictonary;
    std::unordered_map<std::string_view, BindPool*> nameDictonary;
};

} // namespace carousel
