#pragma once

#include "platform/sdl/Sdl.h"

namespace carousel {

/// The yardstick: a window of the game's size in which SDL draws 160 blended sprites, each as large
/// as a cell, and does nothing else.
class BareLoop {
public:
    BareLoop();

    void Frame();

private:
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    TexturePointer sprite;
    int frame = 0;
};

} // namespace carousel
