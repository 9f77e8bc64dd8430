#pragma once

#include "engine/scene/Scene.h"

#include <map>
#include <optional>

namespace carousel {

/// How a scene comes about: slow steps that run one to a frame while the old scene is still shown,
/// and then the step that builds its nodes.
struct SceneRecipe {
    std::vector<std::function<void()>> preparations;
    std::function<void()> build;
};

/// Replaces the scene by another, chosen by name.
class SceneLoader {
public:
    explicit SceneLoader(Scene& scene) : scene(scene) {}

    void Register(const std::string& name, SceneRecipe recipe);

    /// Begins a load, which goes on whatever becomes of the caller.
    void LoadAsync(const std::string& name);
    bool IsLoading() const { return loading != nullptr; }
    /// Of the latest load, from 0 to 1.
    float Progress() const;

    /// True when it has replaced the scene. An error is passed on: there is no game without one.
    bool Step();

private:
    Scene& scene;
    std::map<std::string, SceneRecipe> recipes;
    const SceneRecipe* loading = nullptr;
    std::size_t prepared = 0;
};

} // namespace carousel
