#include "platform/sdl/SdlSystem.h"

#include "platform/sdl/QuietStandardError.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>

#include <csignal>

namespace carousel {
namespace {

/// With no display SDL falls back to drawing into thin air, which only counts if it was asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

SdlSystem::SdlSystem() {
    // One touch is one tap, not a touch and a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL leaves a signal alone that is being ignored, as this one is in a script's background job.
    std::signal(SIGINT, SIG_DFL);

    const QuietStandardError quiet;
    if (const bool failed = SDL_Init(SDL_INIT_VIDEO) != 0; failed || FellBackToNoDisplay()) {
        const std::string reason = failed ? SDL_GetError() : "there is no display";
        SDL_Quit();
        throw FatalError("Cannot open a window: " + reason);
    }
    TTF_Init();
    SDL_StopTextInput();
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    SDL_Quit();
}

void SdlSystem::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        LogError(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
}

} // namespace carousel
