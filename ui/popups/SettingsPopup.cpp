/*
 * Ties each switch to its saved value. A flipped switch writes to the saved value, whose change
 * then plays the click and sets the switch again.
 */
#include "ui/popups/SettingsPopup.h"

namespace carousel {

void SettingsPopup::Start() {
    Popup::Start();
    Bind(parts.soundToggle, dataManager.SoundValue, &SettingsPopup::SetSoundToggleValue);
    Bind(parts.musicToggle, dataManager.MusicValue, &SettingsPopup::SetMusicToggleValue);
    Bind(parts.vibrationToggle, dataManager.VibrationValue,
         &SettingsPopup::SetVibrationToggleValue);
    parts.closeButton.onClick.Subscribe(lifetime, [this] { Close(true); });
}

void SettingsPopup::Bind(Toggle& toggle, ReactiveProperty<bool>& saved,
                         void (SettingsPopup::*show)(bool)) {
    // The first value is nobody's doing, so it is shown without a click.
    toggle.SetOn(saved.Value());
    // The show method hangs on the saved value, not the switch, so a change made elsewhere also
    // moves the switch and clicks.
    saved.SubscribeToChanges(lifetime, std::bind_front(show, this));
    toggle.onValueChanged.Subscribe(lifetime, [&saved](bool on) { saved.Set(on); });
}

void SettingsPopup::ClickTo(Toggle& toggle, bool value) {
    soundManager.PlaySound(SoundType::SimpleClick);
    toggle.SetOn(value);
}

} // namespace carousel
