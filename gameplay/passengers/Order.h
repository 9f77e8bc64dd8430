#pragma once

#include "core/feedback/MEffects.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Animator.h"
#include "gameplay/bags/BagItem.h"

namespace carousel {

/// One passenger with a cart: walks in, takes bags of one colour until the cart is full, pays and
/// walks out. Going back to its pool ends all of that, and releases its bags.
class Order final : public Component {
public:
    // The animator's states.
    static constexpr const char* kWalking = "walkling";
    static constexpr const char* kIdle = "idle";

    struct Figure {
        Image& armfront;
        Image& backarm;
        Image& bodySr;
        Image& feet;
        Image& feet2;
        Image& head;
        Image& knee;
        Image& knee2;
        Image& leg;
        Image& leg2;
    };

    struct Parts {
        /// The places for bags, each showing the bag that is wanted.
        std::vector<Image*> images;
        /// The cart. Its rectangle takes in the whole card.
        Image& characterImage;
        /// The passenger's portrait.
        Image& characterImage2;
        Node& body;
        Text& workloadText;
        Animator& animator;
        Figure figure;
        int maxWorkload = 3;
    };

    Order(Node& node, Parts parts) : Component(node), parts(std::move(parts)) {}

    /// Makes the card a new passenger of that colour, and walks it in.
    void SetValue(int colour);
    /// Reserves room for one more bag. False when there is none.
    bool AddWorkload();
    /// Flies a bag for which room has been reserved onto the cart.
    void SetItem(BagItem& bagItem);

    /// The colour id that it wants.
    int ID() const { return id; }
    /// Bags accepted so far, landed or not.
    int Workload() const { return workload.Value(); }
    /// The bags that it holds, in the order in which it accepted them.
    const std::vector<BagItem*>& Bags() const { return bagItems; }
    Node& RectTransform() const { return parts.characterImage.GetNode(); }
    Node& Body() const { return parts.body; }

    /// Raised when the served passenger has walked off.
    ReactiveCommand<Order&> Complite;

private:
    void Start() override;
    void OnDisable() override;

    void ChangeColor(int colour);
    void SetWalking(bool walking);
    Tween WalkTo(Vec2 localPosition);
    Node& NextFreePlace() const { return parts.images.at(landed)->GetNode(); }
    void Land(BagItem& bagItem);
    void Leave();

    MGame& mGame = Inject<MGame>();
    MPool& mPool = Inject<MPool>();
    MEffects& mEffects = Inject<MEffects>();
    MVibration& mVibration = Inject<MVibration>();
    const GameSettings& gameSettings = Inject<GameSettings>();
    Tweener& tweener = Inject<Tweener>();
    Parts parts;

    int id = 0;
    ReactiveProperty<int> workload;
    std::vector<BagItem*> bagItems;
    int landed = 0;
};

} // namespace carousel
