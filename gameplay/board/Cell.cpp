/*
 * Swaps the pooled piece on a square and announces each swap, so that routing can follow. The game
 * state decides the rest: in play the tile is transparent and ignores taps, while in editing a tap
 * opens the picker, whose choice comes back through the same swap.
 */
#include "gameplay/board/Cell.h"

#include "gameplay/board/PiecePicker.h"

namespace carousel {
namespace {

/// In front of the tile of every line.
constexpr float kPieceDepth = -0.1f;

} // namespace

void Cell::Start() {
    mData.GameState.Subscribe(lifetime, [this](bool value) { GameStateActive(value); });
}

void Cell::CreateItem(ConveyorType type) {
    // The old piece goes back under its old name, so this must come before `conveyorType` is
    // overwritten.
    if (item)
        mPool.Despawn(NameOf(conveyorType), std::exchange(item, nullptr)->GetNode());

    conveyorType = type;
    if (type != ConveyorType::None) {
        item = mPool.Spawn(NameOf(type), node).Get<BezierCurveLineRenderer>();
        item->rectTransform().SetLocalPosition({}).SetLocalDepth(kPieceDepth);
        item->GeneratePoints();
    }
    InitItemCommand.Execute(*this);
}

void Cell::GameStateActive(bool value) {
    image.catchesTaps = !value;
    image.color = image.color.WithAlpha(value ? 0 : 1);
}

void Cell::OnPointerClick() {
    if (mData.GameState.Value())
        return;
    if (PiecePicker* picker = mPopup.Open<PiecePicker>(false))
        picker->PressItem([this](ConveyorType type) { CreateItem(type); });
}

} // namespace carousel
