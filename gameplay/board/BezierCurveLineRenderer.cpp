/*
 * Turns a conveyor piece into drawn points: two for anything but a turn, twenty along a cubic
 * curve for a turn. Starting fits the width and the offsets to the actual canvas scale. From then
 * on a check late in each frame compares position and scale with those stored by the last
 * generation, and regenerates when either differs.
 */
#include "gameplay/board/BezierCurveLineRenderer.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"

namespace carousel {
namespace {

constexpr int kTurnPoints = 20;

} // namespace

void BezierCurveLineRenderer::Start() {
    EveryFrame(FramePhase::LateUpdate, [this] { RegenerateIfMoved(); });

    // The template's measures are world units, and hold for the usual canvas only.
    canvas = node.GetScene().Root().Find(kCanvasName);
    if (!canvas)
        return;
    const float factor = canvas->LocalScale().x / kCanvasScale;
    widthLine *= factor;
    parts.moveSpartPoint = parts.moveSpartPoint * factor;
    parts.moveFinishPoint = parts.moveFinishPoint * factor;
    SetScale(1);
}

// The offsets already carry the canvas factor from `Start`, so it is divided out here: a world
// scale of 0.85 times the canvas scale gives 0.85.
float BezierCurveLineRenderer::BoardScale() const {
    return node.WorldScale().x / (canvas ? canvas->LocalScale().x : kCanvasScale);
}

void BezierCurveLineRenderer::GeneratePoints() {
    position = node.Position();
    worldScale = node.WorldScale();

    const Vec2 start = GetStartPoint();
    const Vec2 finish = GetFinishPoint();
    if (ShapeOf(parts.conveyorType).kind != PieceKind::Turn) {
        parts.lineRenderer.SetPoints({start, finish});
        return;
    }

    std::vector<Vec2> points(kTurnPoints);
    for (int i = 0; i < kTurnPoints; ++i) {
        // Dividing by 19, not 20, lets t reach 1 at the last point, so the belt ends on the
        // finish.
        const float t = static_cast<float>(i) / (kTurnPoints - 1);
        points[i] = CubicBezier(start, p1Position(), p2Position(), finish, t);
    }
    parts.lineRenderer.SetPoints(std::move(points));
}

// Signs survive: from 25 to 30, -25 becomes -30. Zero components are skipped, so an `oldValue` of
// 0 never divides.
void BezierCurveLineRenderer::ReSetPositonStartStop(float oldValue, float newValue) {
    for (Vec2* offset : {&parts.moveSpartPoint, &parts.moveFinishPoint}) {
        for (float* component : {&offset->x, &offset->y}) {
            if (*component != 0 && std::abs(*component) == oldValue)
                *component = *component / oldValue * newValue;
        }
    }
}

void BezierCurveLineRenderer::RegenerateIfMoved() {
    if (!NearlyEqual(node.Position(), position) || node.WorldScale() != worldScale)
        GeneratePoints();
}

} // namespace carousel
