#pragma once

#include "core/feedback/MVibration.h"
#include "engine/physics/Physics.h"
#include "gameplay/board/PathConveyor.h"

namespace carousel {

/// One piece of luggage. Once started it drives itself from cell to cell, and queues behind others.
///
/// Its tweens do not move it: each proposes a point, and the bag goes there only if no other bag is
/// in the way. Waiting is a paused tween and a retry.
class BagItem final : public Component, public PointerHandler {
public:
    BagItem(Node& node, Image& image, CircleCollider& collider2D)
        : Component(node), image(image), collider2D(collider2D) {}

    /// The colour id.
    int ID() const { return id; }
    void SetValue(int idType);
    /// Scales the picture and the collider. The bag stays as easy to tap as ever.
    void SetScale(float scale);

    Node& RectTransform() const { return image.GetNode(); }
    Tween CurrentTween() const { return currentTween; }

    void StartMove(const PathConveyor& routing, Cell& startCell);
    /// Rides across `cell`, in the level's time for a cell times `speedMultiplier`.
    void MoveToNextCell(Cell& cell, float speedMultiplier);
    /// Ends the ride and any flight. From then on the bag is in nobody's way.
    void StopMove();

    /// Takes the bag off the belt and flies it to wherever `target` says that it should be by now.
    /// On the way it regains its full size and takes no taps. If it is stopped or released first,
    /// it never lands.
    void FlyTo(std::function<Vec2()> target, std::function<void()> onLanding);

    /// Moves the bag to the point, or holds it and tries again shortly.
    void MoveOnPoint(Vec2 value);
    /// True when no other bag blocks the point.
    bool CheckPoint(Vec2 value) const;
    /// True when that bag does not block this one.
    bool CheckMoveOrNot(const BagItem& collisionBag) const;
    /// How far ahead the point lies, weighted by the bag's last step.
    float GetVectorDotValue(Vec2 position) const;

    void OnPointerClick() override;
    bool KeepsTap() const override { return true; }

    ReactiveCommand<> OnClick;
    /// While true, taps are ignored.
    bool BlockingDoubleClick = false;

private:
    void Start() override;
    void OnDisable() override;

    float speedMove() const { return mData.GetCurrentLevel().SpeedMove; }
    void Ride(float seconds, std::function<Vec2(float)> path, std::function<void()> onArrival);
    void RideStraight(Vec2 finPoint, float seconds, std::function<void()> onArrival);
    void FinishStraightRun(Cell& cell, Cell& nextCell, float seconds);
    void LeaveSwitch(Cell& cell, float seconds);
    void EndRide();
    Task CheckNewPoint(Vec2 value);
    Task TeleportOnPoint(Vec2 value, bool fromEntry, std::function<void()> finish);
    bool IsOccupied(Vec2 value) const;
    void TrackDirection();

    MGame& mGame = Inject<MGame>();
    MData& mData = Inject<MData>();
    MSound& mSound = Inject<MSound>();
    MVibration& mVibration = Inject<MVibration>();
    const GameSettings& settings = Inject<GameSettings>();
    Tweener& tweener = Inject<Tweener>();
    Physics& physics = Inject<Physics>();
    Image& image;
    CircleCollider& collider2D;
    const Vec2 tapArea = node.Size();

    const PathConveyor* pathConveyor = nullptr;
    int id = 0;
    Tween currentTween;
    ReactiveCommand<Tween> createNewTween;
    /// The one thing that the bag is waiting for, if any: its place in a queue or a free teleport.
    CancellationSource pendingWait;
    /// The last step that the bag made, and where that took it.
    Vec2 updateDirection;
    Vec2 lp;
};

} // namespace carousel
