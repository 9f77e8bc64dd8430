/*
 * Fills the template library with a builder for each name. Each builder gets a bare node and gives
 * it its images and components; the small ones are here, the larger ones are declared in
 * Templates.h. Four templates are also registered by class, under the same names.
 */
#include "app/templates/Templates.h"

#include "app/look/Widgets.h"
#include "editor/BuildButton.h"
#include "editor/MealImageButton.h"
#include "gameplay/passengers/Orders.h"

namespace carousel {
namespace {

void BuildCell(Node& node) {
    node.SetSizeDelta(Uniform(kCellSize));
    node.Add<Cell>(node.Add<Image>(&SpriteNamed(node, "belt/cell")));
}

void BuildBag(Node& node) {
    // A bag is easier to hit than it is large.
    node.SetSizeDelta(kTouchSize);
    Image& image = node.Add<Image>(&SpriteNamed(node, "bags/suitcase"));
    // Keeps the picture at the sprite's own size, although the node is as large as kTouchSize.
    image.pictureArea = Rect::Around({}, image.sprite->size);
    image.catchesTaps = true;
    node.Add<BagItem>(image, node.Add<CircleCollider>());
}

void BuildMoneyParticle(Node& node) {
    // It flies outside the canvas, and so brings its own canvas units.
    node.SetLocalDepth(DepthOf(Layer::Particles));
    AddPicture(node, "ui/coin").GetNode().SetLocalScale(Uniform(kCanvasScale * 1.25f));
}

} // namespace

TemplateLibrary MakeTemplates() {
    TemplateLibrary templates;
    templates.Add("Cell", BuildCell);
    templates.Add("BagItem", BuildBag);
    templates.Add("BuildButton", BuildPieceButton);
    templates.Add("MealImageButton", BuildColourButton);
    templates.Add(Orders::kOrderPool, BuildPassenger);
    templates.Add(MEffects::kParticlePool, BuildMoneyParticle);
    // Value 0 gets no template. The lambda copies the type, because it runs long after this loop's
    // variable is gone.
    for (int value = 1; value < kConveyorTypeCount; ++value) {
        const auto type = static_cast<ConveyorType>(value);
        templates.Add(std::string(NameOf(type)), [type](Node& node) { BuildPiece(node, type); });
    }

    templates.AddClass<Cell>("Cell");
    templates.AddClass<BagItem>("BagItem");
    templates.AddClass<BuildButton>("BuildButton");
    templates.AddClass<MealImageButton>("MealImageButton");
    return templates;
}

} // namespace carousel
