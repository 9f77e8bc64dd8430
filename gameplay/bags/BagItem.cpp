/*
 * Takes a bag along the belt, one ride per cell. `MoveToNextCell` asks the `PathConveyor` where to
 * go and starts a ride, whose arrival starts the next one, by way of `LeaveSwitch` or
 * `TeleportOnPoint` where needed. A ride is a tween that proposes points to `MoveOnPoint`; if
 * `CheckPoint` refuses one, the tween pauses and `CheckNewPoint` proposes the same point again
 * later. `currentTween` and `pendingWait` hold what the bag is doing, and `EndRide` clears both
 * before another ride. `StartMove` has to come first, as it sets `pathConveyor`.
 */
#include "gameplay/bags/BagItem.h"

#include "gameplay/board/Switcher.h"

namespace carousel {
namespace {

// In world units.
constexpr float kLookAheadRadius = 0.25f;
constexpr float kOffCentreDistance = 0.2f;

constexpr float kQueueRetrySeconds = 0.05f;
constexpr float kTeleportRetrySeconds = 0.1f;
constexpr float kFlightSeconds = 0.5f;

// Times, as multiples of the level's time for one cell.
constexpr float kFirstCellTime = 0.75f;
constexpr float kTurnTime = 0.8f;
constexpr float kHalfSwitchTime = 0.5f;
constexpr float kAfterJoiningTime = 1.5f;
constexpr float kAfterDivertingTime = 0.5f;

void ReportDeadEnd() {
    LogError("Not next cell");
}

} // namespace

void BagItem::Start() {
    mGame.TimeScale.Subscribe(lifetime, [this](float value) { currentTween.SetTimeScale(value); });
    // `Ride` hands over each new tween here, so that one made during a pause or at another time
    // scale starts out paused or at that rate.
    createNewTween.Subscribe(lifetime, [this](Tween tween) {
        currentTween = tween;
        tween.SetTimeScale(mGame.TimeScale.Value());
        if (mGame.Pause.Value())
            tween.Pause();
    });
    mGame.Pause.Subscribe(lifetime, [this](bool paused) {
        if (paused)
            currentTween.Pause();
        else
            currentTween.Play();
    });
    EveryFrame(FramePhase::Update, [this] { TrackDirection(); });
}

void BagItem::OnDisable() {
    StopMove();
    BlockingDoubleClick = true;
}

void BagItem::SetValue(int idType) {
    id = idType;
    image.sprite = settings.bagsSprites.at(idType);
    collider2D.radius = MGame::CollirerRadius;
    collider2D.SetEnabled(true);
}

void BagItem::SetScale(float scale) {
    // Dividing by the scale cancels it out: at a scale of 0.5, a tap area 100 wide is set to 200
    // and still covers 100.
    node.SetLocalScale(Uniform(scale)).SetSizeDelta(tapArea / scale);
}

void BagItem::StartMove(const PathConveyor& routing, Cell& startCell) {
    BlockingDoubleClick = false;
    pathConveyor = &routing;
    node.SetPosition(startCell.GetNode().Position());
    MoveToNextCell(startCell, kFirstCellTime);
}

void BagItem::MoveToNextCell(Cell& cell, float speedMultiplier) {
    EndRide();
    Cell* nextCell = pathConveyor->GetNextCell(cell);
    // At a dead end the bag stays where it is, with no ride and no retry.
    if (!nextCell)
        return ReportDeadEnd();

    float seconds = speedMove() * speedMultiplier;
    Vec2 finPoint = cell.FinishPoint();
    if (cell.Shape().kind == PieceKind::Switch) {
        // Half way across, in whichever of the two lanes the bag came.
        const Vec2 centre = cell.GetNode().Position();
        const Vec2 across = cell.Shape().TowardsSecondCell();
        // Keeps the bag's offset to the side. If `across` has length 1, a bag 0.4 off the centre
        // that way aims for a point 0.4 off it, and one with no offset aims for the centre itself.
        finPoint = centre + across * Dot(node.Position() - centre, across);
        // `LeaveSwitch` gets the halved time as well, so the two halves add up to one cell: 0.5 s
        // in and 0.5 s out at 1 s per cell.
        seconds *= kHalfSwitchTime;
    }

    // A line of two points is a straight belt, and any other count is ridden as a curve. Only
    // straight runs go through `FinishStraightRun`, with its checks for portals and switches.
    if (cell.GetLineRenderer()->Points().size() == 2) {
        RideStraight(finPoint, seconds, [this, &cell, nextCell, seconds] {
            FinishStraightRun(cell, *nextCell, seconds);
        });
    } else {
        // Starts from where the bag is rather than from the cell's start point, so that the bag
        // does not jump.
        const auto curve = std::bind_front(CubicBezier, node.Position(), cell.Item()->p1Position(),
                                           cell.Item()->p2Position(), finPoint);
        Ride(seconds * kTurnTime, curve, [this, nextCell] { MoveToNextCell(*nextCell, 1); });
    }
}

void BagItem::FinishStraightRun(Cell& cell, Cell& nextCell, float seconds) {
    // Tested before the switch: a bag does not ride to a portal exit but waits for its start point
    // to be free and then appears there.
    if (nextCell.IsPortalOut()) {
        const auto rideOn = [this, &nextCell] { MoveToNextCell(nextCell, 1); };
        const bool fromEntry = cell.Shape().kind == PieceKind::TeleportIn;
        Run(pendingWait, TeleportOnPoint(nextCell.StartPoint(), fromEntry, rideOn));
    } else if (cell.Shape().kind == PieceKind::Switch) {
        LeaveSwitch(cell, seconds);
    } else {
        MoveToNextCell(nextCell, 1);
    }
}

void BagItem::LeaveSwitch(Cell& cell, float seconds) {
    const Vec2 fromCentre = node.Position() - cell.GetNode().Position();
    const bool inSecondLane =
        std::abs(Dot(fromCentre, cell.Shape().TowardsSecondCell())) > kOffCentreDistance;
    const bool toSecondLane = !cell.Item()->GetNode().Get<Switcher>()->State();

    // The switch may have flipped since the bag came in.
    Cell* nextCell = pathConveyor->GetNextCell(cell);
    // A bag that stays in the second lane goes on to the cell after the one that `GetNextCell`
    // names.
    if (nextCell && inSecondLane && toSecondLane)
        nextCell = pathConveyor->GetNextCell(*nextCell);
    if (!nextCell || !nextCell->Item())
        return ReportDeadEnd();

    const auto leave = [&](Vec2 target, float speedMultiplier) {
        // Arrival comes after this call has returned, so the cell and the multiplier are copied,
        // not captured by reference.
        RideStraight(target, seconds, [this, nextCell, speedMultiplier] {
            MoveToNextCell(*nextCell, speedMultiplier);
        });
    };
    // A bag that keeps its lane heads for the start of the next cell. One that leaves the second
    // lane heads for this cell's finish, and one that enters it for the next cell's finish. The
    // multiplier does not affect this ride but the one after it.
    if (inSecondLane == toSecondLane)
        leave(nextCell->StartPoint(), 1);
    else if (inSecondLane)
        leave(cell.FinishPoint(), kAfterJoiningTime);
    else
        leave(nextCell->FinishPoint(), kAfterDivertingTime);
}

void BagItem::RideStraight(Vec2 finPoint, float seconds, std::function<void()> onArrival) {
    Ride(seconds, std::bind_front(Lerp, node.Position(), finPoint), std::move(onArrival));
}

void BagItem::Ride(float seconds, std::function<Vec2(float)> path,
                   std::function<void()> onArrival) {
    const auto advance = [this, path = std::move(path)](float t) { MoveOnPoint(path(t)); };
    // Tweens ease out by default, which would slow the bag down towards the end of every ride.
    createNewTween.Execute(tweener.Value(node, seconds, advance)
                               .SetEase(Ease::Linear)
                               .OnComplete(std::move(onArrival)));
}

void BagItem::EndRide() {
    // Both have to go: a tween left over would go on proposing points of the old ride, and a wait
    // left over would retry such a point or finish an old teleport.
    currentTween.Kill();
    pendingWait.Clear();
}

void BagItem::StopMove() {
    EndRide();
    // `EndRide` knows only `currentTween`. A flight is not kept there, so it is found by its node.
    tweener.Kill(node);
    collider2D.SetEnabled(false);
}

void BagItem::FlyTo(std::function<Vec2()> target, std::function<void()> onLanding) {
    StopMove();
    BlockingDoubleClick = true;
    const auto fly = [this, start = node.Position(), scale = node.LocalScale().x,
                      target = std::move(target)](float t) {
        node.SetPosition(Lerp(start, target(), t));
        SetScale(std::lerp(scale, 1.0f, t));
    };
    // Made after `StopMove`, which would have killed it. It does not pass through
    // `createNewTween`, so the game's pause and time scale leave it alone.
    tweener.Value(node, kFlightSeconds, fly).OnComplete(std::move(onLanding));
}

void BagItem::MoveOnPoint(Vec2 value) {
    // Drops an older retry, which would otherwise propose a stale point. When `CheckNewPoint` is
    // the caller, this cancels the very task that is running; the scheduler destroys it only after
    // it has suspended or returned.
    pendingWait.Clear();
    if (CheckPoint(value)) {
        node.SetPosition(value);
        currentTween.Play();
    } else {
        // A paused tween gathers no time, so the bag goes on from the refused point without a
        // leap.
        currentTween.Pause();
        Run(pendingWait, CheckNewPoint(value));
    }
}

Task BagItem::CheckNewPoint(Vec2 value) {
    co_await Delay(kQueueRetrySeconds);
    // The end of a pause plays the tween, and that tests the way again.
    if (!mGame.Pause.Value())
        MoveOnPoint(value);
}

Task BagItem::TeleportOnPoint(Vec2 value, bool fromEntry, std::function<void()> finish) {
    // Who is ahead of whom means nothing across a jump. Belts that run into an exit do go by it, or
    // two of them would wait for each other.
    while (fromEntry ? IsOccupied(value) : !CheckPoint(value))
        co_await Delay(kTeleportRetrySeconds);
    node.SetPosition(value);
    // This leads to `EndRide`, which cancels the present task, so it has to be the last step.
    finish();
}

bool BagItem::IsOccupied(Vec2 value) const {
    return std::ranges::any_of(
        physics.OverlapCircle(value, kLookAheadRadius),
        [this](const CircleCollider* collider) { return collider != &collider2D; });
}

bool BagItem::CheckPoint(Vec2 value) const {
    // An empty circle leaves the way free. Apart from the bag's own, each collider found must sit
    // on a node with a `BagItem`, since the result of `Get` is dereferenced.
    return std::ranges::all_of(
        physics.OverlapCircle(value, kLookAheadRadius), [this](const CircleCollider* collider) {
            return collider == &collider2D || CheckMoveOrNot(*collider->GetNode().Get<BagItem>());
        });
}

bool BagItem::CheckMoveOrNot(const BagItem& collisionBag) const {
    const float otherAhead = GetVectorDotValue(collisionBag.node.Position());
    if (otherAhead <= 0)
        return true;

    // Below zero the other is driving away, and we queue behind it. Above zero we are driving at
    // each other, and the one that has the shorter way goes first.
    const float selfAhead = collisionBag.GetVectorDotValue(node.Position());
    // With 0.03 here against an `otherAhead` of 0.02 this bag goes, while the other compares 0.02
    // with 0.03 and waits. On a tie both go. At -0.02 this bag waits.
    return selfAhead == 0 || selfAhead >= otherAhead;
}

float BagItem::GetVectorDotValue(Vec2 position) const {
    // The step is not normalised, so a faster bag gets a larger value: after a step of (0.1, 0), a
    // point 0.5 to the right gives 0.05.
    return Dot(updateDirection, position - node.Position());
}

void BagItem::TrackDirection() {
    // A bag that stands keeps its last direction, so that a queue still points along the belt.
    if (NearlyEqual(node.Position(), lp))
        return;
    updateDirection = node.Position() - lp;
    lp = node.Position();
}

void BagItem::OnPointerClick() {
    if (BlockingDoubleClick)
        return;
    mSound.PlaySound(SoundType::SimpleClick);
    mVibration.PlayPreset(HapticPreset::Selection);
    OnClick.Execute();
}

} // namespace carousel
