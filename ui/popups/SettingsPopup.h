#pragma once

#include "core/popups/Popup.h"
#include "engine/input/Button.h"
#include "engine/input/Toggle.h"

namespace carousel {

/// The switches for sound, music and vibration, each bound both ways to its saved value.
class SettingsPopup final : public Popup {
public:
    struct Parts {
        Toggle& soundToggle;
        Toggle& musicToggle;
        Toggle& vibrationToggle;
        Button& closeButton;
    };

    SettingsPopup(Node& node, Frame frame, Parts parts) : Popup(node, frame), parts(parts) {}

    // Each plays a click and shows the value.
    void SetSoundToggleValue(bool value) { ClickTo(parts.soundToggle, value); }
    void SetMusicToggleValue(bool value) { ClickTo(parts.musicToggle, value); }
    void SetVibrationToggleValue(bool value) { ClickTo(parts.vibrationToggle, value); }

private:
    void Start() override;
    void Bind(Toggle& toggle, ReactiveProperty<bool>& saved, void (SettingsPopup::*show)(bool));
    void ClickTo(Toggle& toggle, bool value);

    MData& dataManager = Inject<MData>();
    MSound& soundManager = Inject<MSound>();
    Parts parts;
};

} // namespace carousel
