#pragma once

namespace carousel {

/// Tells the container what to hand out.
class Installer {
public:
    virtual ~Installer() = default;

    virtual void InstallBindings() = 0;
};

/// The place for bindings that only a scene with gameplay needs. At present there are none.
class GameplaySceneInstaller final : public Installer {
public:
    void InstallBindings() override {}
};

} // namespace carousel
