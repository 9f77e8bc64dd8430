/*
 * Draws a list of quads, ribbons and texts through SDL's geometry call. Each item is turned into
 * pixel positions on the CPU and appended to shared vertex and index lists, which are sent as one
 * batch for as long as the texture stays the same. Items keep the order of the list, since later
 * ones blend over earlier ones. Sprites come from an atlas and texts from a label cache, both made
 * for the current density.
 */
#include "platform/sdl/Painter.h"

#include <utility>

namespace carousel {
namespace {

constexpr Color kLetterbox = Color::Hex(0x24345C);

/// SDL's software renderer, which stands in where there is no OpenGL, takes two triangles that make
/// a rectangle for an upright picture, even one that lies on its side. Leaning by a hair stops
/// that.
Affine SidewaysLean(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE ? Affine{kRight, {1e-4f, 1}, {}} : Affine();
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, const std::filesystem::path& fontFile, Viewport viewport)
    : renderer(renderer), viewport(viewport), sidewaysLean(SidewaysLean(renderer)),
      atlas(renderer, viewport.density), labels(renderer, fontFile) {
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void Painter::SetViewport(Viewport newViewport) {
    // Moving or resizing the canvas at the same density keeps the textures, which depend on
    // density alone.
    if (std::exchange(viewport, newViewport).density != newViewport.density)
        Forget();
}

void Painter::Forget() {
    atlas = SpriteAtlas(renderer, viewport.density);
    labels.Clear();
}

void Painter::Paint(const DrawList& list) {
    SDL_SetRenderDrawColor(&renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    // Clearing ignores the clip rectangle, so the bars around the canvas are coloured too.
    // Everything after it is confined to the canvas.
    SDL_RenderClear(&renderer);

    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const Rect canvas = viewport.Pixels();
    const SDL_Rect clip{whole(canvas.min.x), whole(canvas.min.y), whole(canvas.Size().x),
                        whole(canvas.Size().y)};
    SDL_RenderSetClipRect(&renderer, &clip);

    for (const auto& item : list)
        std::visit([this](const auto& draw) { Add(draw); }, item);
    // Sends the last batch, which no change of texture has pushed out.
    Submit();
    // Called once per painting, so a label survives only if this list has shown it.
    labels.DropUnused();
}

void Painter::Add(const QuadDraw& quad) {
    const Affine toPixels = viewport.WorldToPixels() * quad.localToWorld;
    // A quad without a sprite gets a region with no texture, and is filled with its plain colour.
    AddRectangle(quad.sprite ? atlas.RegionOf(*quad.sprite) : TextureRegion(),
                 toPixels.xAxis.y == 0 ? toPixels : sidewaysLean * toPixels, quad.area, quad.part,
                 quad.color);
}

void Painter::Add(const RibbonDraw& ribbon) {
    const TextureRegion& region = atlas.RegionOf(*ribbon.sprite);
    const Affine toPixels = sidewaysLean * viewport.WorldToPixels();
    // Must come before the first vertex is added, because a change of texture empties the lists.
    UseTexture(region.texture);

    // A vertex on the centre line keeps the picture from zigzagging round a tight bend.
    const int rows = static_cast<int>(ribbon.ribs.size());
    for (int row = 0; row < rows; ++row) {
        const Rib& rib = ribbon.ribs[row];
        // Spreads the picture evenly over the ribs: with five of them, going from 0 to 1, the
        // second lies at 0.25.
        const float along = std::lerp(ribbon.from, ribbon.to,
                                      static_cast<float>(row) / static_cast<float>(rows - 1));
        for (const float across : {0.0f, 0.5f, 1.0f}) {
            AddVertex(region, toPixels.Point(Lerp(rib.left, rib.right, across)), {across, along},
                      kWhite);
        }
    }
    JoinLast(3, rows);
}

void Painter::Add(const TextDraw& text) {
    const LabelCache::Label& label = labels.LabelFor(text, viewport.density);
    if (!label.texture)
        return;

    // The label was typeset in pixels, so this brings it back to the units of the text's area.
    const Vec2 size = label.pixels / viewport.density;
    // Alignments 0, 1 and 2 become 0, 0.5 and 1, the share of the spare width that goes to the
    // left of the text. Vertically it is centred.
    const float towardsRight = static_cast<float>(text.style.align) / 2;
    const Vec2 corner = text.area.min + (text.area.Size() - size) * Vec2{towardsRight, 0.5f};

    // On whole pixels, unscaled text is as sharp as the font can make it.
    Affine toPixels = viewport.WorldToPixels() * text.localToWorld;
    const Vec2 pixel = toPixels.Point(corner);
    toPixels.origin = {std::round(pixel.x), std::round(pixel.y)};
    // The origin already holds the rounded corner, so the rectangle starts at zero.
    AddRectangle({label.texture.get()}, toPixels, {{}, size}, kUnitRect, text.style.color);
}

void Painter::AddRectangle(const TextureRegion& region, const Affine& toPixels, Rect area,
                           Rect part, Color color) {
    UseTexture(region.texture);
    for (const float y : {0.0f, 1.0f}) {
        for (const float x : {0.0f, 1.0f})
            AddVertex(region, toPixels.Point(area.At({x, y})), part.At({x, y}), color);
    }
    JoinLast(2, 2);
}

void Painter::AddVertex(const TextureRegion& region, Vec2 pixel, Vec2 inPicture, Color color) {
    // Pictures count upwards from the bottom and textures downwards from the top, so y is flipped.
    const Vec2 uv = region.uv.At({inPicture.x, 1 - inPicture.y});
    vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
}

// Joins the vertices added last, a grid stored row by row, into two triangles for each cell. A 2
// by 2 grid starting at vertex 4 gives 4, 5, 7 and 4, 7, 6. Fewer than two rows give nothing.
void Painter::JoinLast(int columns, int rows) {
    const int first = static_cast<int>(vertices.size()) - columns * rows;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int near = first + row * columns + column;
            const int far = near + columns;
            indices.insert(indices.end(), {near, near + 1, far + 1, near, far + 1, far});
        }
    }
}

void Painter::UseTexture(SDL_Texture* texture) {
    // The waiting triangles belong to the old texture, so they are sent before it is replaced.
    if (texture != batchTexture)
        Submit();
    batchTexture = texture;
}

void Painter::Submit() {
    if (!indices.empty()) {
        SDL_RenderGeometry(&renderer, batchTexture, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    // Both lists are emptied together, as the indices count from the start of the batch.
    vertices.clear();
    indices.clear();
}

} // namespace carousel
