#pragma once

#include "app/installers/Installer.h"
#include "gameplay/storage/Inventory.h"

namespace carousel {

/// Binds the two objects of the game's scene that others in it ask the container for.
class SceneInstaller final : public Installer {
public:
    SceneInstaller(Container& container, Inventory& inventory, Orders& orders)
        : container(container), inventory(inventory), orders(orders) {}

    void InstallBindings() override { BindLevels(); }
    void InitManagers() {}

private:
    void BindLevels() {
        container.BindInstance(inventory);
        container.BindInstance(orders);
    }

    Container& container;
    Inventory& inventory;
    Orders& orders;
};

} // namespace carousel
