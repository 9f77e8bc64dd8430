/*
 * Swaps scenes in portions: `LoadAsync` picks a registered recipe, each `Step` runs one of its
 * preparations, and the `Step` after the last one clears the scene and builds the new one.
 */
#include "engine/scene/SceneLoader.h"

namespace carousel {

void SceneLoader::Register(const std::string& name, SceneRecipe recipe) {
    recipes.emplace(name, std::move(recipe));
}

void SceneLoader::LoadAsync(const std::string& name) {
    loading = &recipes.at(name);
    prepared = 0;
}

float SceneLoader::Progress() const {
    if (!loading || prepared == loading->preparations.size())
        return 1;
    return static_cast<float>(prepared) / static_cast<float>(loading->preparations.size());
}

bool SceneLoader::Step() {
    if (!loading)
        return false;
    if (prepared < loading->preparations.size()) {
        loading->preparations[prepared++]();
        return false;
    }
    scene.Clear();
    // `loading` is already null when `build` runs, so a load that `build` itself begins is kept.
    std::exchange(loading, nullptr)->build();
    return true;
}

} // namespace carousel
