/*
 * Opens a plain SDL window and redraws a fixed set of moving sprites on each call of Frame. The
 * constructor makes the window, the renderer and the texture in that order, since each needs the
 * one before.
 */
#include "bench/BareLoop.h"

#include <vector>

namespace carousel {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 160;
constexpr int kSide = 75;

SDL_Window* OpenWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    return Require(SDL_CreateWindow("Bare loop", 0, 0, kWidth, kHeight, 0), "open a window");
}

} // namespace

BareLoop::BareLoop()
    : window(OpenWindow()), renderer(SDL_CreateRenderer(window.get(), -1, 0)),
      sprite(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                               kSide, kSide)) {
    const std::vector<Uint32> pixels(kSide * kSide, 0xC03B8EEA);
    // The pitch is the length of a row in bytes: 75 * 4 = 300.
    SDL_UpdateTexture(sprite.get(), nullptr, pixels.data(), kSide * sizeof(Uint32));
    SDL_SetTextureBlendMode(sprite.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sprite.get(), SDL_ScaleModeLinear);
}

void BareLoop::Frame() {
    // Drains the queue, so that the system does not take the window for a hung one.
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_RenderClear(renderer.get());
    for (int i = 0; i < kSprites; ++i) {
        // The remainders keep sprites inside the window: in frame 0, sprite 5 is at x = 485 % 465
        // = 20 and y = 655 % 885 = 655.
        const SDL_Rect place{(i * 97 + frame) % (kWidth - kSide), i * 131 % (kHeight - kSide),
                             kSide, kSide};
        SDL_RenderCopy(renderer.get(), sprite.get(), nullptr, &place);
    }
    SDL_RenderPresent(renderer.get());
    ++frame;
}

} // namespace carousel
