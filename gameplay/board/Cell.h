#pragma once

#include "core/pools/MPool.h"
#include "core/popups/MPopup.h"
#include "engine/graphics/Image.h"
#include "engine/input/PointerHandler.h"
#include "gameplay/board/BezierCurveLineRenderer.h"

namespace carousel {

/// One square of the board, which holds at most one piece. While editing it shows a tile, and a tap
/// on it lets the designer choose its piece.
class Cell final : public Component, public PointerHandler {
public:
    /// Counted from the top left.
    struct Coordinates {
        int X = 0;
        int Y = 0;
    };

    Cell(Node& node, Image& image) : Component(node), image(image) {}

    /// Replaces the piece; `None` empties the cell.
    void CreateItem(ConveyorType type);

    ConveyorType GetConveyorType() const { return conveyorType; }
    const PieceShape& Shape() const { return ShapeOf(conveyorType); }
    bool IsPortalOut() const { return Shape().kind == PieceKind::TeleportOut; }

    /// Both are null for an empty cell.
    BezierCurveLineRenderer* Item() const { return item; }
    LineRenderer* GetLineRenderer() const { return item ? &item->GetLineRenderer() : nullptr; }

    /// Only a cell with a piece has these.
    Vec2 StartPoint() const { return item->GetStartPoint(); }
    Vec2 FinishPoint() const { return item->GetFinishPoint(); }

    int ID() const { return id; }
    void SetId(int value) { id = value; }
    /// The line and the column.
    int I() const { return position.Y; }
    int J() const { return position.X; }
    void SetPosition(Coordinates value) { position = value; }

    /// True gives the cell its look for play, false that for editing.
    void GameStateActive(bool value);
    void OnPointerClick() override;

    /// Raised at the end of every `CreateItem`.
    ReactiveCommand<Cell&> InitItemCommand;

private:
    void Start() override;

    MPool& mPool = Inject<MPool>();
    MPopup& mPopup = Inject<MPopup>();
    MData& mData = Inject<MData>();
    Image& image;
    BezierCurveLineRenderer* item = nullptr;
    ConveyorType conveyorType = ConveyorType::None;
    Coordinates position;
    int id = 0;
};

} // namespace carousel
