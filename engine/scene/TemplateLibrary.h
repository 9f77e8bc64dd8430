#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace carousel {

/// A named recipe for a scene object, from which any number of instances can be made.
struct Template {
    std::string name;
    /// Gives a bare node its components and children.
    std::function<void(Node&)> build;

    /// The new instance has no parent but the scene's root.
    Node& Instantiate(Scene& scene) const;
};

/// The templates and the component classes that settings may refer to by name.
class TemplateLibrary {
public:
    void Add(const std::string& name, std::function<void(Node&)> build);

    template <class T>
    void AddClass(const std::string& name) {
        classes.emplace(name, typeid(T));
    }

    /// Both throw for a name that they do not know.
    const Template& Get(const std::string& name) const;
    std::type_index GetClass(const std::string& name) const;

    const std::map<std::string, Template>& All() const { return templates; }

private:
    std::map<std::string, Template> templates;
    std::map<std::string, std::type_index> classes;
};

} // namespace carousel
