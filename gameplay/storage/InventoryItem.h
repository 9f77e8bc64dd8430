#pragma once

#include "gameplay/bags/BagItem.h"

namespace carousel {

/// One slot of the storage strip, with a tray that slides away to get rid of its bag.
///
/// The tray does one thing at a time, and whatever it begins ends what it was doing, last step and
/// all. That is what keeps the end of an old slide away from a newer bag.
class InventoryItem final : public Component {
public:
    /// Where the tray rests, in canvas units.
    static constexpr Vec2 kRest{0, 5};

    /// `content` is the tray, and `body`, inside it, the parent of a bag that has landed.
    InventoryItem(Node& node, Node& content, Node& body)
        : Component(node), content(content), body(body) {}

    /// From the start of the bag's flight until it is released or taken.
    BagItem* GetItem() const { return bagItem; }
    /// False during a flight in, and from the start of a clear-out until the tray is back.
    bool Ready() const { return ready; }
    bool IsFree() const { return ready && !bagItem; }
    BagItem* SettledItem() const { return ready ? bagItem : nullptr; }
    /// The colour that the slot is sorted by. It outlasts a released bag until the tray is back.
    std::optional<int> Colour() const { return colour; }

    void SetMealItem(BagItem& bag);
    /// Lets go of the bag without releasing it.
    void RemoveItem();
    /// Slides down and releases the bag, as one of a set.
    void StartClearMove();
    /// Tosses the tray up and releases whatever is on it.
    void Clear();

    /// Runs each time a bag has landed.
    std::function<void()> InitMealItem;

private:
    void Start() override;
    void FinishClearMove();
    void Restart();
    void ReleaseBag();
    Tween Slide(Vec2 to, float seconds);

    MPool& mPool = Inject<MPool>();
    MGame& mGame = Inject<MGame>();
    Tweener& tweener = Inject<Tweener>();
    Node& content;
    Node& body;
    BagItem* bagItem = nullptr;
    std::optional<int> colour;
    bool ready = true;
};

} // namespace carousel
