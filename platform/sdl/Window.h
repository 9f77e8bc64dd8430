#pragma once

#include "engine/devices/Screen.h"
#include "engine/input/PointerRouter.h"
#include "platform/sdl/Painter.h"

#include <optional>

namespace carousel {

/// The game's resizable portrait window.
class Window final : public Screen {
public:
    Window(const char* title, const std::filesystem::path& fontFile, bool vsync);

    Vec2 Size() const override;
    Rect SafeArea() const override { return {{}, Size()}; }
    int QualityLevel() const override { return 1; }
    void Preload(std::span<const Sprite> sprites) override;

    /// True while it is minimised, too.
    bool IsHidden() const;

    void SetIcon(const Sprite& sprite);
    void Present(const DrawList& list);
    void OnTexturesLost() { painter.Forget(); }

    /// What a mouse or touch event means on the canvas. Nothing, for any other event.
    std::optional<PointerEvent> ToPointerEvent(const SDL_Event& event) const;

    /// The display's rate when presenting waits for it, and 60 when it does not.
    int FramesPerSecond() const;

private:
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
};

} // namespace carousel
