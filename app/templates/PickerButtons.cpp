/*
 * Builds the editor's two kinds of picker button, for pieces and for colours. Both start from the
 * same tile, add their own children, and end with the component that gets references to them.
 */
#include "app/look/Widgets.h"
#include "app/templates/Templates.h"
#include "editor/BuildButton.h"
#include "editor/MealImageButton.h"

namespace carousel {
namespace {

// The picture, the tap area and the button all go on the node itself, so the size set here counts
// for each.
Button& MakeTile(Node& node, Vec2 size) {
    node.SetSizeDelta(size);
    node.Add<Image>(&SpriteNamed(node, "ui/pill"), Tint::kMist).catchesTaps = true;
    return node.Add<SpecialButton>();
}

} // namespace

void BuildPieceButton(Node& node) {
    Button& button = MakeTile(node, {59, 62});
    Node& content = AddNode(node, "Preview");
    Text& label = AddLabel(node, "None", {}, {52, 24}, {16, Tint::kInk});
    Image& arrow = AddPanel(node, "icons/play", {}, {22, 22}, Tint::kAmber);
    node.Add<BuildButton>(button, content, label, arrow);
}

void BuildColourButton(Node& node) {
    Button& button = MakeTile(node, {66, 62});
    Image& image = AddPanel(node, "icons/none", {0, 3}, {36, 36});
    Text& label = AddLabel(node, "None", {0, -22}, {56, 16}, {12, Tint::kInk});
    node.Add<MealImageButton>(button, image, label);
}

} // namespace carousel
