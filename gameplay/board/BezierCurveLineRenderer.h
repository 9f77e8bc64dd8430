#pragma once

#include "engine/graphics/LineRenderer.h"
#include "gameplay/board/PieceShape.h"

namespace carousel {

/// The path of one conveyor piece. It tells where a bag enters and leaves, and keeps the line that
/// draws the belt on that path wherever the piece is moved and however it is scaled.
class BezierCurveLineRenderer final : public Component {
public:
    struct Parts {
        /// The control points of a turn.
        Node& p1;
        Node& p2;
        LineRenderer& lineRenderer;
        ConveyorType conveyorType;
        /// From the piece's centre to its entry and its exit, in world units at board scale 1.
        Vec2 moveSpartPoint;
        Vec2 moveFinishPoint;
    };

    BezierCurveLineRenderer(Node& node, Parts parts) : Component(node), parts(parts) {}

    LineRenderer& GetLineRenderer() const { return parts.lineRenderer; }
    /// The piece's picture is on the piece's own node.
    Node& rectTransform() const { return node; }
    Vec2 GetStartPoint() const { return node.Position() + parts.moveSpartPoint * BoardScale(); }
    Vec2 GetFinishPoint() const { return node.Position() + parts.moveFinishPoint * BoardScale(); }
    Vec2 p1Position() const { return parts.p1.Position(); }
    Vec2 p2Position() const { return parts.p2.Position(); }

    /// How large the piece stands, compared with the canvas.
    float BoardScale() const;

    void GeneratePoints();
    /// Scales the width of the drawn line.
    void SetScale(float scale) { parts.lineRenderer.SetWidth(widthLine * scale); }
    /// Gives every component of the two offsets whose size is `oldValue` the size `newValue`.
    void ReSetPositonStartStop(float oldValue, float newValue);

private:
    void Start() override;
    void OnEnable() override { GeneratePoints(); }
    void RegenerateIfMoved();

    Parts parts;
    float widthLine = parts.lineRenderer.Width();
    const Node* canvas = nullptr;
    /// As they were when the points were last generated.
    Vec2 position;
    Vec2 worldScale;
};

} // namespace carousel
