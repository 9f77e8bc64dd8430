#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Node.h"

namespace carousel {

/// Raises `onClick` when a graphic at or below its node is tapped.
class Button : public Component, public PointerHandler {
public:
    using Component::Component;

    /// For wiring within a scene, where the listener lives as long as the button does.
    void AddListener(std::function<void()> action) {
        onClick.Subscribe(lifetime, std::move(action));
    }

    void OnPointerClick() override {
        if (interactable && IsActiveAndEnabled())
            onClick.Execute();
    }

    ReactiveCommand<> onClick;
    bool interactable = true;
};

} // namespace carousel
