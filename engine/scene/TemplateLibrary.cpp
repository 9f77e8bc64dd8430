/*
 * Finds templates and component classes by name, and makes an instance by adding a named child to
 * the scene's root for the template's `build` to fill.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/scene/Scene.h"

#include <stdexcept>

namespace carousel {

Node& Template::Instantiate(Scene& scene) const {
    Node& instance = scene.Root().AddChild(name);
    build(instance);
    return instance;
}

void TemplateLibrary::Add(const std::string& name, std::function<void(Node&)> build) {
    // `emplace` leaves an existing entry alone, so the first template added under a name stays.
    templates.emplace(name, Template{name, std::move(build)});
}

const Template& TemplateLibrary::Get(const std::string& name) const {
    if (!templates.contains(name))
        throw std::out_of_range("there is no template named " + name);
    return templates.at(name);
}

std::type_index TemplateLibrary::GetClass(const std::string& name) const {
    if (!classes.contains(name))
        throw std::out_of_range("there is no component class named " + name);
    return classes.at(name);
}

} // namespace carousel
