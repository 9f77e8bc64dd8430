#pragma once

#include "platform/sdl/LabelCache.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/Viewport.h"

namespace carousel {

/// Turns draw lists into batches of triangles for SDL's renderer.
class Painter {
public:
    Painter(SDL_Renderer& renderer, const std::filesystem::path& fontFile, Viewport viewport);

    /// At another density, art and text are rasterised afresh.
    void SetViewport(Viewport newViewport);
    /// For when the textures have been lost.
    void Forget();

    void Preload(const Sprite& sprite) { atlas.RegionOf(sprite); }
    void Paint(const DrawList& list);

private:
    void Add(const QuadDraw& quad);
    void Add(const RibbonDraw& ribbon);
    void Add(const TextDraw& text);
    void AddRectangle(const TextureRegion& region, const Affine& toPixels, Rect area, Rect part,
                      Color color);
    void AddVertex(const TextureRegion& region, Vec2 pixel, Vec2 inPicture, Color color);
    /// Joins the last `columns` x `rows` vertices, added row by row, into a sheet of triangles.
    void JoinLast(int columns, int rows);
    void UseTexture(SDL_Texture* texture);
    void Submit();

    SDL_Renderer& renderer;
    Viewport viewport;
    Affine sidewaysLean;
    SpriteAtlas atlas;
    LabelCache labels;

    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace carousel
