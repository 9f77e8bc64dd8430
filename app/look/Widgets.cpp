/*
 * Builds the nodes, images, labels, buttons and cards that the scene files combine. The larger
 * helpers are made of the smaller ones: a dialog is a card with a picture and a label, and a card
 * is a backdrop with a panel and a heading. Sprites are looked up by name through the container of
 * the node's scene, so the sprite library must be bound before a helper that shows one is called.
 * The references returned belong to nodes in the tree under `parent`.
 */
#include "app/look/Widgets.h"

#include "engine/assets/SpriteLibrary.h"

namespace carousel {
namespace {

/// The face of a button sits above its lower lip.
constexpr Vec2 kFaceAt{0, 2};
// Shared by the heading and the close button, which keeps the two on one line.
constexpr float kTitleFromTop = 38;

} // namespace

const Sprite& SpriteNamed(const Node& anyNode, std::string_view name) {
    return anyNode.GetScene().GetContainer().Get<SpriteLibrary>().Get(name);
}

Node& AddNode(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return parent.AddChild(std::move(name)).SetAnchoredPosition(position).SetSizeDelta(size);
}

// Stretching gives the layer its parent's size, and the depth alone puts it in front: `Layer::Hud`
// is the sixth entry, value 5, so its depth is -50, against -10 for `Layer::Board`.
Node& AddLayer(Node& canvas, std::string name, Layer layer) {
    return canvas.AddChild(std::move(name)).Stretch().SetLocalDepth(DepthOf(layer));
}

Image& AddPicture(Node& parent, std::string_view sprite, Vec2 position, Color tint) {
    return AddPanel(parent, sprite, position, SpriteNamed(parent, sprite).size, tint);
}

// The node takes the sprite's name, so two panels with the same sprite under one parent share a
// name.
Image& AddPanel(Node& parent, std::string_view sprite, Vec2 position, Vec2 size, Color tint) {
    return AddNode(parent, std::string(sprite), position, size)
        .Add<Image>(&SpriteNamed(parent, sprite), tint);
}

// With no sprite the image is plain colour. It has to catch taps, or they would reach what lies
// behind.
Image& AddBackdrop(Node& parent, Color color) {
    Image& backdrop = parent.AddChild("Backdrop").Stretch().Add<Image>(nullptr, color);
    backdrop.catchesTaps = true;
    return backdrop;
}

Text& AddLabel(Node& parent, std::string text, Vec2 position, Vec2 size, TextStyle style) {
    return AddNode(parent, "Label", position, size).Add<Text>(std::move(text), style);
}

ButtonParts AddButton(Node& parent, std::string name, Vec2 position, Vec2 size, Color tint) {
    Node& node = AddNode(parent, std::move(name), position, size);
    // The image on the outer node takes the taps for the whole button, so what is put on the face
    // need not catch any.
    node.Add<Image>(&SpriteNamed(parent, "ui/button"), tint).catchesTaps = true;
    return {node.Add<SpecialButton>(), AddNode(node, "Face", kFaceAt)};
}

SpecialButton& AddIconButton(Node& parent, std::string name, std::string_view icon, Vec2 position,
                             Color tint) {
    const auto [button, face] = AddButton(parent, std::move(name), position, kTouchSize, tint);
    AddPicture(face, icon);
    return button;
}

SpecialButton& AddTextButton(Node& parent, const std::string& label, Vec2 position, Vec2 size,
                             Color tint) {
    const auto [button, face] = AddButton(parent, label, position, size, tint);
    // The text scales with the button: at 200 by 56 it is 23.52 high in a label 180 wide, which
    // leaves 10 free at each side.
    AddLabel(face, label, {}, size - Vec2{20, 0}, {size.y * 0.42f, kWhite});
    return button;
}

Card AddCard(Node& popup, std::string title, Vec2 size) {
    Node& background = AddBackdrop(popup, Tint::kShade).GetNode();
    // A popup makes itself one unit larger than the screen, which moves its centre by half of one.
    Node& body = AddNode(popup, "Body", {-0.5f, -0.5f}, size);
    // Without this, a tap on the card would fall through to the backdrop, which some popups use as
    // a button that closes them.
    body.Add<Image>(&SpriteNamed(popup, "ui/panel")).catchesTaps = true;
    // The width leaves out a touch-sized button at both sides, so the heading stays centred and
    // clear of the close button. A card 300 wide gives it 300 - 88 - 36 = 176.
    Text& heading = AddLabel(body, std::move(title), {0, size.y / 2 - kTitleFromTop},
                             {size.x - 2 * kTouchSize.x - 36, 36}, {26, Tint::kInk});
    return {{body, background}, heading};
}

SpecialButton& AddCloseButton(Node& body) {
    // The same distance from the top and from the right: on a body of 300 by 330 the centre is at
    // (112, 127), and the button's edges are 38 - 22 = 16 from the card's.
    const Vec2 corner = body.Size() / 2 - Uniform(kTitleFromTop);
    return AddIconButton(body, "Close", "icons/close", corner, Tint::kRed);
}

Card AddDialog(Node& popup, std::string title, std::string_view picture, std::string message) {
    const Card card = AddCard(popup, std::move(title), {300, 330});
    AddPicture(card.frame.body, picture, {0, 44});
    AddLabel(card.frame.body, std::move(message), kDialogMessageAt, {244, 48},
             {.size = 16, .color = Tint::kSoftInk, .wrap = true});
    return card;
}

} // namespace carousel
