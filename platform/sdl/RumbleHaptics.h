#pragma once

#include "engine/devices/Haptics.h"
#include "platform/sdl/Sdl.h"

namespace carousel {

/// Plays each preset as one pulse of the first device that can rumble, if there is one.
class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();

    void Play(HapticPreset preset) override;

private:
    SdlPointer<SDL_Haptic, SDL_HapticClose> device;
};

} // namespace carousel
