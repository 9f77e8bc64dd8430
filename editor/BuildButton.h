#pragma once

#include "core/pools/MPool.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/input/Button.h"
#include "gameplay/board/PieceShape.h"

namespace carousel {

/// One entry of the piece picker. Its preview is a real piece from the pool.
class BuildButton final : public Component {
public:
    /// `arrow` is drawn pointing right.
    BuildButton(Node& node, Button& button, Node& content, Text& text, Image& arrow)
        : Component(node), button(button), content(content), text(text), arrow(arrow) {}

    /// Called once for each button.
    void SetConveyorType(ConveyorType type);
    ConveyorType GetConveyorType() const { return conveyorType; }

    std::function<void(ConveyorType)> PressConveyorType;

private:
    void ShowPreview();
    void ShowDirection();

    MPool& mPool = Inject<MPool>();
    Button& button;
    Node& content;
    Text& text;
    Image& arrow;
    ConveyorType conveyorType = ConveyorType::None;
};

} // namespace carousel
