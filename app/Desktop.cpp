/*
 * Runs the game on SDL: one call of `Frame` takes the waiting events, updates the preferences, and
 * then steps and draws the game unless the window is hidden. `Main` repeats this until an event
 * asks to quit. An exception from the set-up or from a frame ends the loop, is logged and becomes
 * a failing exit status.
 */
#include "app/Desktop.h"

#include "platform/FramePacer.h"
#include "platform/sdl/Folders.h"

namespace carousel {
namespace {

/// The system may end the program from here on without another word.
bool IsSuspend(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

} // namespace

int Desktop::Main(Edition edition) {
    try {
        Desktop desktop(edition, true);
        FramePacer pacer;
        while (desktop.Frame(pacer.NextFrame(desktop.window.FramesPerSecond()))) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        LogError(error.what());
        return EXIT_FAILURE;
    }
}

// Members are built in the order of the header, not of this list. `game` is last there, so the
// devices it refers to exist before it and are destroyed after it.
Desktop::Desktop(Edition edition, bool vsync)
    : assets(AssetsOf(edition, FindDataFolder())),
      window(edition == Edition::Editor ? "Carousel editor" : "Carousel", CAROUSEL_FONT, vsync),
      preferences(FindPreferenceFolder() / "prefs.json"),
      game({assets, window, audio, haptics, system, preferences, analytics, analytics, http, udp,
            identity},
           std::random_device()()) {
    window.SetIcon(game.Sprites().Get("hall/icon"));
}

bool Desktop::Frame(float seconds) {
    // The answer is kept until the end, so the frame in which the player quits is still completed.
    const bool goOn = TakeEvents();
    preferences.Update(seconds);
    const bool hidden = window.IsHidden();
    audio.SetPaused(hidden);
    if (!hidden) {
        game.GetEngine().Step(seconds);
        window.Present(game.GetEngine().Draw());
    }
    return goOn;
}

// Empties the queue even after a quit event, so that a suspend behind it still flushes the
// preferences.
bool Desktop::TakeEvents() {
    bool goOn = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto pointer = window.ToPointerEvent(event))
            game.GetEngine().pointer.Post(*pointer);
        else if (IsSuspend(event))
            preferences.Flush();
        else if (event.type == SDL_RENDER_DEVICE_RESET)
            window.OnTexturesLost();
        else if (event.type == SDL_QUIT)
            goOn = false;
    }
    return goOn;
}

} // namespace carousel
