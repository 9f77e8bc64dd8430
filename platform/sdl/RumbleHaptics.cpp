/*
 * Holds on to the first haptic device that can rumble and answers each preset with one pulse from
 * a table. Without such a device, requests are dropped silently.
 */
#include "platform/sdl/RumbleHaptics.h"

namespace carousel {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// In the order of `HapticPreset`.
constexpr Pulse kPulses[] = {{0.3f, 20}, {0.5f, 120}, {0.7f, 160}, {1.0f, 280}, {0.3f, 40},
                             {0.6f, 60}, {1.0f, 100}, {1.0f, 30},  {0.3f, 120}};

} // namespace

RumbleHaptics::RumbleHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; !device && index < SDL_NumHaptics(); ++index) {
        device.reset(SDL_HapticOpen(index));
        // A device that opens but cannot rumble is let go, which keeps the loop searching.
        if (device && SDL_HapticRumbleInit(device.get()) != 0)
            device.reset();
    }
}

void RumbleHaptics::Play(HapticPreset preset) {
    if (!device || preset == HapticPreset::None)
        return;
    // The enumerator's value is the row number, unchecked.
    const Pulse& pulse = kPulses[static_cast<int>(preset)];
    SDL_HapticRumblePlay(device.get(), pulse.strength, pulse.milliseconds);
}

} // namespace carousel
