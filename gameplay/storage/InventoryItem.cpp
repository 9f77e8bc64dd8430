/*
 * Takes a bag through one slot: the flight in, the rest, and the removal by hand-over, as part of
 * a set or in a sweep. The later steps hang on the completion callbacks of the tray's tweens.
 * While a bag flies in or a set is cleared, ready is false, and the slot counts as neither free
 * nor settled.
 */
#include "gameplay/storage/InventoryItem.h"

namespace carousel {
namespace {

// In canvas units.
constexpr Vec2 kBelowScreen{0, -100};
constexpr Vec2 kTopOfSweep{0, 50};

constexpr float kSlideSeconds = 0.3f;
constexpr float kSweepSeconds = 0.5f;

} // namespace

void InventoryItem::Start() {
    mGame.RestartGame.Subscribe(lifetime, [this] { Restart(); });
}

void InventoryItem::SetMealItem(BagItem& bag) {
    ready = false;
    // The slot is claimed before the flight, so that a second bag cannot be sent to it meanwhile.
    bagItem = &bag;
    colour = bag.ID();
    Slide(kRest, kSlideSeconds);

    const auto land = [this, &bag] {
        bag.GetNode().SetParent(body);
        // This must precede the callback, whose set check counts settled bags and has to include
        // this one.
        ready = true;
        if (InitMealItem)
            InitMealItem();
        bag.BlockingDoubleClick = false;
    };
    // The target is a function because sorting can move the slot while the bag is in the air.
    bag.FlyTo([this] { return node.Position(); }, land);
}

void InventoryItem::RemoveItem() {
    bagItem = nullptr;
    colour.reset();
    ready = true;
}

void InventoryItem::StartClearMove() {
    ready = false;
    Slide(kBelowScreen, kSlideSeconds).OnComplete([this] { FinishClearMove(); });
}

void InventoryItem::FinishClearMove() {
    ReleaseBag();
    Slide(kRest, kSlideSeconds).OnComplete([this] { RemoveItem(); });
}

void InventoryItem::Clear() {
    Slide(kTopOfSweep, kSweepSeconds).OnComplete([this] {
        ReleaseBag();
        // Two tweens start together: the slot is free after 0.3 s, and the tray is back after 0.5
        // s. The slide has to be started first, since it begins by killing what runs on the tray.
        Slide(kRest, kSweepSeconds).OnComplete([this] { Restart(); });
        // The slot is free again as soon after a sweep as after a set.
        tweener.Value(content, kSlideSeconds, nullptr).OnComplete([this] { RemoveItem(); });
    });
}

void InventoryItem::Restart() {
    tweener.Kill(content);
    ReleaseBag();
    RemoveItem();
    content.SetLocalPosition(kRest);
}

void InventoryItem::ReleaseBag() {
    if (!bagItem)
        return;
    // Nothing but RemoveItem or the landing of a bag sets this again, so a release has to be
    // followed by RemoveItem.
    ready = false;
    mPool.Despawn(*std::exchange(bagItem, nullptr));
}

Tween InventoryItem::Slide(Vec2 to, float seconds) {
    tweener.Kill(content);
    return tweener.LocalMove(content, to, seconds);
}

} // namespace carousel
