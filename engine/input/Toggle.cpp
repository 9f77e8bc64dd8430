/*
 * Keeps exactly one of two nodes switched on, and announces a change only after both nodes have
 * been set to match.
 */
#include "engine/input/Toggle.h"

namespace carousel {

Toggle::Toggle(Node& node, Node& onLook, Node& offLook)
    : Component(node), onLook(onLook), offLook(offLook) {
    Show();
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value)
        return;
    Show();
    onValueChanged.Execute(on);
}

void Toggle::Show() {
    onLook.SetActive(on);
    offLook.SetActive(!on);
}

} // namespace carousel
