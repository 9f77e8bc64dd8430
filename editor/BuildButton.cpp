#include "editor/BuildButton.h"

#include "gameplay/bags/DropoffItem.h"
#include "gameplay/board/BezierCurveLineRenderer.h"

namespace carousel {

namespace {

/// In canvas units.
constexpr float kArrowFromCentre = 16;

} // namespace

void BuildButton::SetConveyorType(ConveyorType type) {
    conveyorType = type;
    text.GetNode().SetActive(type == ConveyorType::None);
    if (type != ConveyorType::None)
        ShowPreview();
    ShowDirection();

    button.onClick.Subscribe(lifetime, [this] {
        if (PressConveyorType)
            PressConveyorType(conveyorType);
    });
}

void BuildButton::ShowPreview() {
    Node& preview = mPool.Spawn(NameOf(conveyorType), content).SetLocalPosition({});
    if (auto* dropoff = preview.Get<DropoffItem>())
        dropoff->Active = false;

    if (const PieceShape& shape = ShapeOf(conveyorType); shape.kind == PieceKind::Switch) {
        // Both of its cells have to fit on the button.
        content.SetLocalScale(content.LocalScale() / 2);
        content.SetLocalPosition(shape.TowardsSecondCell() * content.LocalScale() * -kCellSize / 2);
    }

    // The belt's line has its width in world units, and must shrink with the popup and the press.
    auto& piece = *preview.Get<BezierCurveLineRenderer>();
    EveryFrame(FramePhase::LateUpdate, [&piece] { piece.SetScale(piece.BoardScale()); });
}

void BuildButton::ShowDirection() {
    // These have only their slats to go by, which say little while they stand still.
    const PieceShape& shape = ShapeOf(conveyorType);
    const bool entry = shape.kind == PieceKind::TeleportIn;
    arrow.GetNode().SetActive(entry || shape.kind == PieceKind::Line ||
                              shape.kind == PieceKind::Turn);
    arrow.GetNode().SetLocalPosition(shape.out * (entry ? -kArrowFromCentre : kArrowFromCentre));
    arrow.orientation = {shape.out, {-shape.out.y, shape.out.x}, {}};
}

} // namespace carousel
