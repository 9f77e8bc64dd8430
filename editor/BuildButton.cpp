#include "editor/BuildButton.h"

#include "gameplay/bags/DropoffItem.h"
#include "gameplay/board/BezierCurveLineRenderer.h"

namespace carousel {

void BuildButton::SetConveyorType(ConveyorType type) {
    conveyorType = type;
    text.GetNode().SetActive(type == ConveyorType::None);
    if (type != ConveyorType::None)
        ShowPreview();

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

} // namespace carousel
