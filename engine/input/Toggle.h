#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Node.h"

namespace carousel {

/// An on/off switch that shows one of two nodes, and flips when it is tapped. It starts off.
class Toggle final : public Component, public PointerHandler {
public:
    Toggle(Node& node, Node& onLook, Node& offLook);

    void SetOn(bool value);
    void OnPointerClick() override { SetOn(!on); }

    ReactiveCommand<bool> onValueChanged;

private:
    void Show();

    Node& onLook;
    Node& offLook;
    bool on = false;
};

} // namespace carousel
