/*
 * Builds the object pools from a settings table and finds them again. Load reads the entries and
 * checks them against the templates, the constructor sets their titles, and Init creates the pools
 * and fills the two lookup maps. Spawning and despawning go through those maps, so before Init
 * every lookup throws. The maps point into bindPools, which must not grow or be reordered
 * afterwards.
 */
#include "core/pools/SpawnPoolInstaller.h"

#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

namespace carousel {
namespace {

constexpr int kLargestPool = 10'000;

// Only "transform" is required. Every other member passes the default from BindPool as its
// fallback, so an absent one leaves the entry as it was.
BindPool ReadEntry(const Json& json, const TemplateLibrary& templates) {
    BindPool entry{.transform = &templates.Get(json.at("transform"))};
    entry.Type = json.value("Type", entry.Type);
    entry.CollectionCheck = json.value("CollectionCheck", entry.CollectionCheck);
    entry.DefaultCapacity = json.value("DefaultCapacity", entry.DefaultCapacity);
    // The default is wrapped as JSON so that a missing value takes the same path, and the same
    // check for 1 to 10000, as a stored one.
    entry.MaxSize = ReadInt(json.value("MaxSize", Json(entry.MaxSize)), "MaxSize", 1, kLargestPool);
    entry.AddInTypeDictonary = json.value("AddInTypeDictonary", entry.AddInTypeDictonary);
    // The result is dropped here; Init looks the class up again to get the key of its map.
    if (entry.AddInTypeDictonary)
        templates.GetClass(entry.Type);
    return entry;
}

} // namespace

SpawnPoolInstaller::SpawnPoolInstaller(std::vector<BindPool> entries)
    : bindPools(std::move(entries)) {
    for (BindPool& entry : bindPools)
        entry.InitName();
}

SpawnPoolInstaller SpawnPoolInstaller::Load(const Assets& assets,
                                            const TemplateLibrary& templates) {
    std::vector<BindPool> entries;
    assets.ReadSettings("SpawnPoolInstaller", [&](const Json& json) {
        for (const Json& entry : json.at("bindPools"))
            entries.push_back(ReadEntry(entry, templates));
        for (const auto& [name, recipe] : templates.All()) {
            // Entries are matched by the template's address. A count of 0 is a template without a
            // pool, and 2 or more would make the name ambiguous.
            if (std::ranges::count(entries, &recipe, &BindPool::transform) != 1)
                throw FormatError("it must have exactly one pool for " + name);
        }
    });
    return SpawnPoolInstaller(std::move(entries));
}

void SpawnPoolInstaller::Init(Container& container) {
    Scene& scene = container.Get<Scene>();
    const TemplateLibrary& templates = container.Get<TemplateLibrary>();
    for (BindPool& entry : bindPools) {
        // Captures references to the entry and the scene, so both must stay in place for as long
        // as the pool may create instances.
        const auto create = [&entry, &scene]() -> Node& {
            return entry.transform->Instantiate(scene);
        };
        entry.Init({create, ActionOnGet, ActionOnRelease, ActionOnDestroy}, entry.CollectionCheck,
                   entry.DefaultCapacity, entry.MaxSize);
        if (entry.AddInTypeDictonary &&
            !typeDictonary.emplace(templates.GetClass(entry.Type), &entry).second)
            throw std::invalid_argument("two pools are of the class " + entry.Type);
        // The key is a view of the template's own name, so the templates must outlive this map. A
        // second Init on a filled table also ends in one of these two throws.
        if (!nameDictonary.emplace(entry.Name(), &entry).second)
            throw std::invalid_argument("two pools are named " + entry.Name());
    }
}

Node& SpawnPoolInstaller::Despawn(std::string_view name, Node& target) {
    PoolNamed(name).Release(target);
    return target;
}

void SpawnPoolInstaller::Place(Node& instance, Node& parent) {
    instance.SetParent(parent);
    instance.SetLocalScale({1, 1});
}

void SpawnPoolInstaller::Place(Node& instance, Vec2 position, float rotation) {
    instance.SetPosition(position).SetRotation(rotation);
}

// The pose is given in world terms and set first; changing the parent then keeps the world
// position, and the scale becomes 1.
void SpawnPoolInstaller::Place(Node& instance, Vec2 position, float rotation, Node& parent) {
    Place(instance, position, rotation);
    Place(instance, parent);
}

ObjectPool& SpawnPoolInstaller::PoolNamed(std::string_view name) {
    const auto entry = nameDictonary.find(name);
    if (entry == nameDictonary.end())
        throw std::out_of_range("there is no pool named " + std::string(name));
    // Init registers an entry only after it has built the entry's pool, so the optional holds a
    // value here.
    return *entry->second->pool;
}

ObjectPool& SpawnPoolInstaller::PoolOf(std::type_index type) {
    const auto entry = typeDictonary.find(type);
    if (entry == typeDictonary.end())
        throw std::out_of_range(std::string("there is no pool of the class ") + type.name());
    return *entry->second->pool;
}

} // namespace carousel
