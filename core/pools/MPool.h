#pragma once

#include "core/pools/SpawnPoolInstaller.h"

namespace carousel {

/// The service through which everything that comes and goes is taken and handed back. The forms of
/// spawning are those of the pool table.
class MPool final : public Service {
public:
    MPool(Container& diContainer, SpawnPoolInstaller& spawnPool)
        : diContainer(diContainer), spawnPool(spawnPool) {}

    void Initialize() override { spawnPool.Init(diContainer); }
    void Dispose() override {}

    template <class... Placement>
    Node& Spawn(std::string_view name, Placement&&... placement) {
        return spawnPool.Spawn(name, placement...);
    }

    template <class T, class... Placement>
    T& Spawn(Placement&&... placement) {
        return spawnPool.Spawn<T>(placement...);
    }

    void Despawn(std::string_view name, Node& target) { spawnPool.Despawn(name, target); }

    template <class T>
    void Despawn(T& target) {
        spawnPool.Despawn(target);
    }

private:
    Container& diContainer;
    SpawnPoolInstaller& spawnPool;
};

} // namespace carousel
