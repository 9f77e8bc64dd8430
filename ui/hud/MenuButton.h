#pragma once

#include "core/popups/MPopup.h"
#include "ui/popups/SettingsPopup.h"

namespace carousel {

/// Opens the settings, and pauses the game behind them.
class MenuButton final : public Component {
public:
    MenuButton(Node& node, Button& button) : Component(node), button(button) {}

    void OpenMenu() { mPopup.Open<SettingsPopup>(true); }

private:
    void Start() override {
        button.onClick.Subscribe(lifetime, [this] { OpenMenu(); });
    }

    MPopup& mPopup = Inject<MPopup>();
    Button& button;
};

} // namespace carousel
