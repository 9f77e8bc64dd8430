/*
 * Runs a passenger's visit, from walking in to walking off. Room is reserved first with
 * `AddWorkload`, and only then is the bag handed to `SetItem`, which flies it over. Two counts are
 * kept apart: `workload` rises on reservation, `landed` on arrival. The landing that fills the
 * cart starts the payment and the walk out, and the end of that walk raises `Complite`.
 */
#include "gameplay/passengers/Order.h"

namespace carousel {
namespace {

/// In canvas units, from the place where a passenger waits.
constexpr Vec2 kExit{-280, 0};
constexpr float kWalkSeconds = 1.5f;
constexpr float kPaymentSeconds = 1;

} // namespace

void Order::Start() {
    workload.Subscribe(lifetime, [this](int value) {
        parts.workloadText.text = std::to_string(value) + '/' + std::to_string(parts.maxWorkload);
    });
}

// Resetting `landed` makes the next passenger fill the cart from the first place again.
void Order::OnDisable() {
    tweener.Kill(node);
    for (BagItem* bag : std::exchange(bagItems, {}))
        mPool.Despawn(*bag);
    landed = 0;
}

void Order::SetValue(int colour) {
    parts.body.SetLocalPosition({});
    workload.Set(0);
    // Must be set before `WalkTo`, which picks the portrait by `id`.
    id = colour;
    ChangeColor(id);
    for (Image* place : parts.images)
        place->sprite = gameSettings.bagsSprites.at(id);
    parts.characterImage.sprite = gameSettings.cartSprites.at(id);

    WalkTo({}).OnComplete([this] { SetWalking(false); });
}

bool Order::AddWorkload() {
    if (workload.Value() >= parts.maxWorkload)
        return false;
    workload.Set(workload.Value() + 1);
    return true;
}

void Order::SetItem(BagItem& bagItem) {
    bagItems.push_back(&bagItem);
    // The target is a function because the free place changes during flight: two bags may both aim
    // for place 0, and once one lands the other's target is place 1.
    bagItem.FlyTo([this] { return NextFreePlace().Position(); },
                  [this, &bagItem] { Land(bagItem); });
}

void Order::ChangeColor(int colour) {
    const Figure& figure = parts.figure;
    figure.armfront.sprite = gameSettings.armfront.at(colour);
    figure.backarm.sprite = gameSettings.backarm.at(colour);
    figure.bodySr.sprite = gameSettings.body.at(colour);
    figure.feet.sprite = figure.feet2.sprite = gameSettings.feet.at(colour);
    figure.head.sprite = gameSettings.head.at(colour);
    figure.knee.sprite = figure.knee2.sprite = gameSettings.knee.at(colour);
    figure.leg.sprite = figure.leg2.sprite = gameSettings.leg.at(colour);
}

void Order::SetWalking(bool walking) {
    const GameSettings::Sprites& portraits =
        walking ? gameSettings.characterSpritesInProfile : gameSettings.characterSprites;
    parts.characterImage2.sprite = portraits.at(id);
    parts.animator.Play(walking ? kWalking : kIdle);
}

// Any earlier walk is stopped first, so that two tweens never pull the node in different
// directions.
Tween Order::WalkTo(Vec2 localPosition) {
    SetWalking(true);
    tweener.Kill(node);
    return tweener.LocalMove(node, localPosition, kWalkSeconds).SetEase(Ease::Linear);
}

void Order::Land(BagItem& bagItem) {
    mVibration.PlayPreset(HapticPreset::Selection);
    Node& bag = bagItem.GetNode();
    // Parenting comes before `landed` is raised, since `NextFreePlace` reads that count. With a
    // limit of 3, the bags take places 0, 1 and 2, so `images` needs at least `maxWorkload`
    // entries.
    bag.SetParent(NextFreePlace());
    // Two that land in one frame were both aiming for the same place.
    bag.SetLocalPosition({});
    if (++landed == parts.maxWorkload)
        Leave();
}

void Order::Leave() {
    // The callback holds the hub and not this passenger, so it does not depend on the card still
    // being in use when the money arrives.
    mEffects.StartFlyParticle(ParticleType::Money, node.Position(), kPaymentSeconds,
                              [&hub = mGame] { hub.PassengerServiceCommand.Execute(); });
    WalkTo(kExit).OnComplete([this] { Complite.Execute(*this); });
}

} // namespace carousel
