/*
 * Opens the game's window and renderer, has draw lists painted and presented, and turns SDL's
 * mouse and touch events into positions on the canvas. The size in pixels is asked of the renderer
 * for each frame and each event, so a resize needs no handling of its own. Drawing and input build
 * their viewports from that same size, which keeps a tap on the thing that was drawn there.
 */
#include "platform/sdl/Window.h"

#include "platform/sdl/QuietStandardError.h"

namespace carousel {
namespace {

constexpr float kUsualDensity = 1.5f;
constexpr float kIconDensity = 2;
constexpr int kUsualFramesPerSecond = 60;
/// Left free for the title bar on a display that is too low for the usual size.
constexpr int kTitleBarPixels = 48;
/// The mouse must not be taken for a finger.
constexpr std::int64_t kMousePointer = -1;

SDL_Window* OpenWindow(const char* title) {
    // The density only ever shrinks from the usual one: first to the desktop's width, then, if the
    // window would still be too tall, to its height less the title bar. On a desktop 900 pixels
    // high that leaves 900 - 48 = 852 for the picture. If the bounds cannot be read, the usual
    // density stands.
    float density = kUsualDensity;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        density = std::min(density, static_cast<float>(desktop.w) / kCanvasSize.x);
        if (kCanvasSize.y * density > static_cast<float>(desktop.h))
            density = static_cast<float>(desktop.h - kTitleBarPixels) / kCanvasSize.y;
    }
    const Vec2 size = kCanvasSize * density;

    const QuietStandardError quiet;
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.x), static_cast<int>(size.y),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    return Require(window, "open a window");
}

SDL_Renderer* OpenRenderer(SDL_Window& window, bool vsync) {
    const QuietStandardError quiet;
    return Require(SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0),
                   "draw in the window");
}

PointerEvent::Kind KindOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN)
        return PointerEvent::Kind::Down;
    if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP)
        return PointerEvent::Kind::Up;
    return PointerEvent::Kind::Move;
}

} // namespace

// The order of the members matters: `Size()` asks the renderer, so the painter must come after it.
// Destruction runs the other way, which frees the painter's textures before the renderer, and the
// renderer before its window.
Window::Window(const char* title, const std::filesystem::path& fontFile, bool vsync)
    : window(OpenWindow(title)), renderer(OpenRenderer(*window, vsync)),
      painter(*renderer, fontFile, Viewport(Size())) {
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(kCanvasSize.x / 2),
                             static_cast<int>(kCanvasSize.y / 2));
    // Only now, because choosing a renderer may replace the window with another.
    SDL_ShowWindow(window.get());
}

Vec2 Window::Size() const {
    // Starting from 1 keeps the viewport's density above zero if the query fails, and `ToCanvas`
    // divides by that density.
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Preload(std::span<const Sprite> sprites) {
    for (const Sprite& sprite : sprites)
        painter.Preload(sprite);
}

bool Window::IsHidden() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

void Window::SetIcon(const Sprite& sprite) {
    // The picture is a temporary that is freed after this statement, which is enough because SDL
    // copies the icon.
    SDL_SetWindowIcon(window.get(), Rasterise(sprite, kIconDensity).get());
}

void Window::Present(const DrawList& list) {
    painter.SetViewport(Viewport(Size()));
    painter.Paint(list);
    SDL_RenderPresent(renderer.get());
}

std::optional<PointerEvent> Window::ToPointerEvent(const SDL_Event& event) const {
    // Takes a position as a fraction of the window, which is how SDL reports fingers. In a window
    // 400 points and 800 pixels wide, a mouse at x = 100 is at 0.25, so at pixel 200, which is 200
    // pixels left of the centre.
    const auto at = [&](Vec2 fractionOfWindow, std::int64_t pointer) {
        const Vec2 pixels = Size();
        return PointerEvent{KindOf(event.type),
                            Viewport(pixels).ToCanvas(fractionOfWindow * pixels), pointer};
    };
    // The mouse is measured in the window's points, which on a dense display are not its pixels.
    const auto mouseAt = [&](int x, int y) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        return at({static_cast<float>(x) / static_cast<float>(width),
                   static_cast<float>(y) / static_cast<float>(height)},
                  kMousePointer);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Clicks that SDL makes up from touches are dropped, since the finger's own event is
        // handled below.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            return mouseAt(event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            return mouseAt(event.motion.x, event.motion.y);
        break;
    // A device of unknown type has the value -1 and so passes along with the touchscreens.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A trackpad reports its fingers too, but they are not on the picture.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) <= SDL_TOUCH_DEVICE_DIRECT)
            return at({event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
        break;
    }
    return std::nullopt;
}

int Window::FramesPerSecond() const {
    SDL_RendererInfo info;
    SDL_DisplayMode mode;
    // The renderer itself is asked, not the constructor's `vsync`, which was only a request.
    const bool vsync =
        SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0;
    // SDL gives a rate of 0 when it does not know it. With vsync a 144 Hz display yields 144,
    // without it 60.
    return vsync && known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualFramesPerSecond;
}

} // namespace carousel
