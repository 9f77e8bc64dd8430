#pragma once

#include "app/look/Theme.h"
#include "core/popups/Popup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "ui/controls/SpecialButton.h"

namespace carousel {

// The parts that scenes and templates are put together from. Each adds a child to `parent`.
// Positions are of the child's centre from the parent's, in canvas units, with y up.

/// The smallest size that a finger hits reliably.
inline constexpr Vec2 kTouchSize{44, 44};

const Sprite& SpriteNamed(const Node& anyNode, std::string_view name);

Node& AddNode(Node& parent, std::string name, Vec2 position = {}, Vec2 size = {});
/// A node as large as its parent, in front of all lower layers.
Node& AddLayer(Node& canvas, std::string name, Layer layer);

/// A sprite at its own size.
Image& AddPicture(Node& parent, std::string_view sprite, Vec2 position = {}, Color tint = kWhite);
/// A sprite stretched to a size.
Image& AddPanel(Node& parent, std::string_view sprite, Vec2 position, Vec2 size,
                Color tint = kWhite);
/// Plain colour over the whole parent, which no tap gets through.
Image& AddBackdrop(Node& parent, Color color);
Text& AddLabel(Node& parent, std::string text, Vec2 position, Vec2 size, TextStyle style);

/// A blank button, and the node on which to put what its face shows.
struct ButtonParts {
    SpecialButton& button;
    Node& face;
};
ButtonParts AddButton(Node& parent, std::string name, Vec2 position, Vec2 size, Color tint);
SpecialButton& AddIconButton(Node& parent, std::string name, std::string_view icon, Vec2 position,
                             Color tint);
/// It is named after its label.
SpecialButton& AddTextButton(Node& parent, const std::string& label, Vec2 position, Vec2 size,
                             Color tint);

/// An empty card in front of a shaded backdrop, with a title at its top.
struct Card {
    Popup::Frame frame;
    Text& title;
};
Card AddCard(Node& popup, std::string title, Vec2 size);
/// In the top right corner of a card.
SpecialButton& AddCloseButton(Node& body);

/// A card with a picture and a line of text, and room below them for one row of buttons.
Card AddDialog(Node& popup, std::string title, std::string_view picture, std::string message);
inline constexpr Vec2 kDialogMessageAt{0, -46};
inline constexpr Vec2 kDialogButtonAt{0, -112};
inline constexpr Vec2 kDialogButtonSize{200, 56};

} // namespace carousel
