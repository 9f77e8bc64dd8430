/*
 * Checks the way between canvas and pixels: fitting the canvas into a window, turning touches into
 * canvas points, painting and rasterising. SDL uses its dummy driver, set before SdlSystem starts,
 * so no display is needed. Canvas points have their origin in the middle with y upwards, while
 * pixels start at the top left with y downwards.
 */
#include "platform/sdl/Window.h"

#include "engine/assets/SpriteLibrary.h"
#include "platform/sdl/SdlSystem.h"
#include "tests/support/HeadlessGame.h"

#include <gmock/gmock.h>

#include <set>

namespace carousel {
namespace {

TEST(Viewport, LetterboxesAWindowOfAnyShape) {
    for (const Vec2 window : {Vec2{540, 960}, Vec2{2000, 640}, Vec2{180, 900}}) {
        // The canvas is 360 by 640. A window of 2000 by 640 is limited by its height, at scale 1,
        // and one of 180 by 900 by its width, at 0.5.
        const Viewport viewport(window);
        const Rect pixels = viewport.Pixels();
        EXPECT_TRUE(pixels.Size().x == window.x || pixels.Size().y == window.y);
        EXPECT_EQ(viewport.ToCanvas(pixels.min), (Vec2{-180, 320}));
        const Vec2 drawn = viewport.WorldToPixels().Point(Vec2{180, -320} * kCanvasScale);
        EXPECT_LT(Distance(drawn, pixels.max), 0.01f);
    }
}

TEST(Window, OneTouchIsOneTap) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SdlSystem system;
    const Window window("Test", CAROUSEL_FONT, false);

    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window. In one of the canvas's shape that
    // makes -180 + 0.75 x 360 = 90 and 320 - 0.25 x 640 = 160.
    touch.tfinger.x = 0.75f;
    touch.tfinger.y = 0.25f;
    const auto pointer = window.ToPointerEvent(touch);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->pointer, 7);
    EXPECT_LT(Distance(pointer->position, {90, 160}), 1);

    SDL_Event echo{};
    echo.type = SDL_MOUSEBUTTONDOWN;
    echo.button.button = SDL_BUTTON_LEFT;
    EXPECT_TRUE(window.ToPointerEvent(echo));
    // SDL can send a mouse event for a touch as well, marked with this id. Accepting it would make
    // one touch count twice.
    echo.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(window.ToPointerEvent(echo));
}

TEST(Painter, DrawsPicturesBeltsAndTextWhereTheyBelong) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const SdlSystem system;
    const SurfacePointer screen(
        SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32));
    // The renderer draws into the surface, so it is declared after it and destroyed first.
    const SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateSoftwareRenderer(screen.get()));
    const SpriteLibrary sprites(AssetsOf(Edition::Game, kDataFolder));
    Painter painter(*renderer, CAROUSEL_FONT, Viewport(kCanvasSize));

    const Affine toWorld{kRight * kCanvasScale, kUp * kCanvasScale, {}};
    const Rect area{{20, 100}, {70, 150}};
    const auto corner = [&](float x, float y) { return toWorld.Point(area.At({x, y})); };
    const Rib ribs[] = {{corner(0, 0), corner(1, 0)}, {corner(0, 1), corner(1, 1)}};
    const DrawList items = {
        QuadDraw{&sprites.Get("bags/suitcase"), toWorld, area, kUnitRect, kWhite},
        RibbonDraw{&sprites.Get("belt/straight"), ribs, 0, 1},
        TextDraw{"250", toWorld, area, {20, kWhite}}};
    for (const auto& item : items) {
        painter.Paint({item});
        // SDL may hold drawing commands back, so they are flushed before the surface is read.
        SDL_RenderFlush(renderer.get());
        std::set<Uint32> inside;
        std::set<Uint32> outside;
        for (int i = 0; i < screen->w * screen->h; ++i) {
            const int x = i % screen->w;
            const int y = i / screen->w;
            // At one pixel to a canvas unit, x runs from 180 + 20 = 200 to 250 and y from 320 -
            // 150 = 170 to 220. One pixel more on the low sides leaves room for smoothed edges.
            const bool inArea = x >= 199 && x <= 250 && y >= 169 && y <= 220;
            (inArea ? inside : outside).insert(static_cast<const Uint32*>(screen->pixels)[i]);
        }
        EXPECT_GT(inside.size(), 3u) << item.index();
        EXPECT_EQ(outside.size(), 1u) << item.index();
    }
}

TEST(Art, EverySpriteFillsItsPixelsAtAnOddDensity) {
    const SpriteLibrary sprites(AssetsOf(Edition::Game, kDataFolder));
    const auto alphaAt = [](const SDL_Surface& picture, int x, int y) {
        return static_cast<const Uint8*>(picture.pixels)[y * picture.pitch + x * 4 + 3];
    };
    for (const Sprite& sprite : sprites.All()) {
        // At this density most sizes are not whole: a width of 60 becomes 67.8 and must come out
        // as 68 pixels.
        const SurfacePointer picture = Rasterise(sprite, 1.13f);
        EXPECT_EQ(picture->w, std::lround(sprite.size.x * 1.13f)) << sprite.file;
        bool drawn = false;
        for (int y = 0; y < picture->h; ++y)
            drawn = drawn || alphaAt(*picture, picture->w / 2, y) > 0;
        EXPECT_TRUE(drawn) << sprite.file;
    }

    // A faint first or last row would be a seam across the belt.
    const SurfacePointer belt = Rasterise(sprites.Get("belt/straight"), 1.13f);
    EXPECT_EQ(alphaAt(*belt, belt->w / 2, 0), 255);
    EXPECT_EQ(alphaAt(*belt, belt->w / 2, belt->h - 1), 255);
}

} // namespace
} // namespace carousel
