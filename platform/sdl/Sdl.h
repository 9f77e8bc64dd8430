#pragma once

#include "engine/base/Log.h"

#include <SDL.h>

#include <memory>

namespace carousel {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* resource) const {
        Free(resource);
    }
};

/// Owns something that one of SDL's functions must free.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, FreeWith<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

/// Passes on the result of an SDL call that the game cannot do without.
template <class T>
T* Require(T* result, const std::string& what) {
    if (!result)
        throw FatalError("Cannot " + what + ": " + SDL_GetError());
    return result;
}

} // namespace carousel
