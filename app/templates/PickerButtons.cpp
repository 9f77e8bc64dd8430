#include "app/look/Widgets.h"
#include "app/templates/Templates.h"
#include "editor/BuildButton.h"
#include "editor/MealImageButton.h"

namespace carousel {
namespace {

Button& MakeTile(Node& node, Vec2 size) {
    node.SetSizeDelta(size);
    node.Add<Image>(&SpriteNamed(node, "ui/pill"), Tint::kMist).catchesTaps = true;
    return node.Add<SpecialButton>();
}

} // namespace

void BuildPieceButton(Node& node) {
    Button& button = MakeTile(node, {59, 62});
    Node& content = AddNode(node, "Preview");
    node.Add<BuildButton>(button, content, AddLabel(node, "None", {}, {52, 24}, {16, Tint::kInk}));
}

void BuildColourButton(Node& node) {
    Button& button = MakeTile(node, {66, 62});
    Image& image = AddPanel(node, "icons/none", {}, {36, 36});
    Text& label = AddLabel(node, "None", {}, {56, 24}, {16, Tint::kInk});
    node.Add<MealImageButton>(button, image, label);
}

} // namespace carousel
