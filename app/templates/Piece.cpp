/*
 * Builds a belt piece from the PieceShape of its type: a bed, a path, and what its kind adds, such
 * as a hatch, a junction or a portal. The sprites are drawn for one direction, and Facing turns or
 * mirrors them to match the piece's own. Positions are in canvas units, except where kCanvasScale
 * converts them.
 */
#include "app/look/Widgets.h"
#include "app/templates/Templates.h"
#include "gameplay/bags/DropoffItem.h"
#include "gameplay/board/BeltLook.h"
#include "gameplay/board/Switcher.h"

namespace carousel {
namespace {

constexpr float kHalfCell = kCellSize / 2;
/// The length of the handles that make a cubic a quarter circle, as a fraction of its radius.
constexpr float kCircleHandle = 0.5523f;
/// In world units.
constexpr float kBeltWidth = 0.75f;

// What reaches into a neighbouring cell is in front of the pieces of every line.
constexpr float kJointDepth = -0.2f;
// Lower is nearer the viewer, so a junction covers the joints, and an alarm covers both.
constexpr float kJunctionDepth = -0.4f;
constexpr float kAlarmDepth = -0.6f;

/// Every piece is drawn for travel upwards, with turns and second lanes to the right. This lays the
/// drawing's up and right along the directions that a piece really has.
Affine Facing(Vec2 up, Vec2 right) {
    return {right, up, {}};
}

// Right is up turned a quarter clockwise: (0, 1) gives (1, 0), and (1, 0) gives (0, -1).
Affine Facing(Vec2 up) {
    return Facing(up, {up.y, -up.x});
}

Image& AddFacing(Node& piece, std::string_view sprite, Vec2 position, const Affine& facing) {
    Image& image = AddPicture(piece, sprite, position);
    image.orientation = facing;
    return image;
}

void AddBed(Node& node, const PieceShape& shape) {
    const auto add = [&node](std::string_view sprite, const Affine& facing) {
        node.Add<Image>(&SpriteNamed(node, sprite)).orientation = facing;
    };
    switch (shape.kind) {
    // Right is the way out, so a left turn is mirrored: with in (0, 1) and out (-1, 0), the
    // drawing's right side lands on the left.
    case PieceKind::Turn:
        return add("belt/turn", Facing(shape.in, shape.out));
    case PieceKind::Start:
    case PieceKind::TeleportOut:
        return add("belt/stub", Facing(shape.out));
    // The half belt lies on the entry side here, so the stub points back against the travel.
    case PieceKind::TeleportIn:
        return add("belt/stub", Facing(-shape.in));
    default:
        return add("belt/straight", Facing(shape.out));
    }
}

void AddPath(Node& node, ConveyorType type) {
    const PieceShape& shape = ShapeOf(type);
    const bool fromCentre = shape.kind == PieceKind::Start || shape.kind == PieceKind::TeleportOut;
    const bool toCentre = shape.kind == PieceKind::TeleportIn;
    // The directions point along the travel, so the entry lies opposite: in (0, 1) enters at (0,
    // -kHalfCell).
    const Vec2 entry = fromCentre ? Vec2{} : -shape.in * kHalfCell;
    const Vec2 exit = toCentre ? Vec2{} : shape.out * kHalfCell;

    LineRenderer& line = node.Add<LineRenderer>(SpriteNamed(node, "belt/tread"));
    line.SetWidth(kBeltWidth);
    // Half a path gets half the slats, which keeps their spacing the same as on a whole one.
    const float cells = fromCentre || toCentre ? 0.5f : 1;
    line.spriteLength = cells * BeltLook::kSlatsPerCell * BeltLook::kSlatInSprite;

    // Each handle lies 0.5523 of the way from its end to the cell's centre. On a turn this gives
    // nearly a quarter circle round the cell's corner; on a straight piece the handles stay in
    // line.
    Node& p1 = AddNode(node, "P1", entry * (1 - kCircleHandle));
    Node& p2 = AddNode(node, "P2", exit * (1 - kCircleHandle));
    node.Add<BezierCurveLineRenderer>(BezierCurveLineRenderer::Parts{
        p1, p2, line, type, entry * kCanvasScale, exit * kCanvasScale});
}

void AddJoint(Node& node, const PieceShape& shape) {
    Node& joint = AddNode(node, BeltLook::kJointName).SetLocalDepth(kJointDepth);
    AddFacing(joint, "belt/merge", shape.out * kHalfCell, Facing(shape.out));
    joint.SetActive(false);
}

void AddDropoff(Node& node, const PieceShape& shape) {
    Image& hatch = AddFacing(node, "belt/dropoff_green", {}, Facing(shape.out));
    Image& light = AddPicture(node, "belt/alarm");
    light.GetNode().SetLocalDepth(kAlarmDepth);
    node.Add<DropoffItem>(
        DropoffItem::Parts{hatch, *hatch.sprite, SpriteNamed(node, "belt/dropoff_red"), light});
}

void AddJunction(Node& node, const PieceShape& shape) {
    // Right points to the second cell on whichever side it lies, so the offsets below can be
    // written as if it were always on the right.
    const Affine facing = Facing(shape.out, shape.TowardsSecondCell());
    Node& junction = AddNode(node, "Junction").SetLocalDepth(kJunctionDepth);
    // Half a cell to the right is the middle of the two cells that the switch covers.
    AddFacing(junction, "belt/switch", facing.Point({kHalfCell, 0}), facing);

    for (int lane = 0; lane < 2; ++lane) {
        Node& end = AddNode(junction, BeltLook::kLaneEndNames[lane]);
        // Lane 0 gives x = 0 and lane 1 gives x = kCellSize, both 4 units inside the edge where
        // the lanes enter.
        const Vec2 mouth{kCellSize * static_cast<float>(lane), 4 - kHalfCell};
        AddFacing(end, "belt/lane_end", facing.Point(mouth), facing);
        end.SetActive(false);
    }

    // Over the stop bar of the lane that is open.
    constexpr float kBarAhead = 12;
    Node& ownLane = AddNode(junction, "OwnLane", facing.Point({0, kBarAhead}));
    Node& secondLane = AddNode(junction, "SecondLane", facing.Point({kCellSize, kBarAhead}));
    Node& arrow = AddFacing(junction, "belt/switch_arrow", {}, facing).GetNode();
    node.Add<Switcher>(std::array{&ownLane, &secondLane}, arrow);
}

} // namespace

void BuildPiece(Node& node, ConveyorType type) {
    const PieceShape& shape = ShapeOf(type);
    node.SetSizeDelta(Uniform(kCellSize));
    AddBed(node, shape);
    AddPath(node, type);

    if (shape.kind == PieceKind::Start)
        AddDropoff(node, shape);
    else if (shape.kind == PieceKind::Switch)
        AddJunction(node, shape);
    else if (shape.kind == PieceKind::TeleportIn)
        AddFacing(node, "belt/portal_in", {}, Facing(shape.in));
    else if (shape.kind == PieceKind::TeleportOut)
        AddFacing(node, "belt/portal_out", {}, Facing(shape.out));

    // A TeleportIn path ends at the cell's centre, so it has no exit edge to join.
    if (shape.kind != PieceKind::TeleportIn)
        AddJoint(node, shape);
}

} // namespace carousel
