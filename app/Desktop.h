#pragma once

#include "app/Edition.h"
#include "app/Game.h"
#include "platform/LogAnalytics.h"
#include "platform/MachineIdentity.h"
#include "platform/PreferenceFile.h"
#include "platform/network/CurlHttpClient.h"
#include "platform/network/SocketUdpClient.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/RumbleHaptics.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/Window.h"

namespace carousel {

/// The game on a desktop's real devices.
class Desktop {
public:
    /// All that a `main` does: runs until the player quits, and returns the exit status.
    static int Main(Edition edition);

    Desktop(Edition edition, bool vsync);

    /// Takes the input, steps the game and shows it; behind a hidden window the game waits in
    /// silence. False when the player wants to quit.
    bool Frame(float seconds);

    Game& GetGame() { return game; }

private:
    bool TakeEvents();

    SdlSystem system;
    Assets assets;
    Window window;
    MixerAudio audio;
    RumbleHaptics haptics;
    PreferenceFile preferences;
    LogAnalytics analytics;
    CurlHttpClient http;
    SocketUdpClient udp;
    MachineIdentity identity;
    Game game;
};

} // namespace carousel
