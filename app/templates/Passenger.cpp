#include "app/look/Widgets.h"
#include "app/templates/Templates.h"
#include "gameplay/passengers/Order.h"

namespace carousel {
namespace {

// The card, in canvas units from its centre. The passenger faces left, behind the cart.
constexpr Vec2 kCardSize{180, 88};
constexpr Vec2 kCardAt{0, 3};
constexpr Vec2 kCartAt{-14, -15};
constexpr Vec2 kFirstBagAt{-60, -10};
constexpr float kBagPitch = 38;
constexpr Vec2 kHipAt{65, -10};
constexpr Vec2 kBubbleAt{0, 27};

// Angles are in degrees, and negative ones swing a limb forwards.
constexpr float kArmsOnHandle = -55;
constexpr float kStridesPerSecond = 2.4f;
constexpr float kBreathsPerSecond = 0.45f;

/// A body part that turns about its joint, which is given in the drawing's own coordinates.
Image& AddPart(Node& parent, std::string_view sprite, Vec2 joint, Vec2 at) {
    Image& part = AddPicture(parent, sprite, at);
    const Vec2 fraction = joint / part.sprite->size;
    part.GetNode().SetPivot({fraction.x, 1 - fraction.y});
    return part;
}

/// Hangs a part from a joint of another, given as an offset from that one's own joint.
Image& Attach(const Image& to, Vec2 offset, std::string_view sprite, Vec2 joint) {
    Image& part = AddPart(to.GetNode(), sprite, joint, {});
    part.GetNode().SetLocalPosition(offset);
    return part;
}

struct Leg {
    explicit Leg(Node& hip)
        : thigh(AddPart(hip, "passenger/leg", {6, 5}, {})),
          shin(Attach(thigh, {0, -12.5f}, "passenger/knee", {5, 4})),
          foot(Attach(shin, {0, -12.5f}, "passenger/feet", {12, 4})) {}

    void Bend(float hip, float knee) const {
        thigh.GetNode().SetLocalRotation(hip);
        shin.GetNode().SetLocalRotation(knee);
        foot.GetNode().SetLocalRotation(-(hip + knee) / 2);
    }

    /// `cycle` is (cosine, sine) of the stride. The knee folds while the leg swings forwards.
    void Stride(Vec2 cycle) const { Bend(-30 * cycle.y, 6 + 48 * std::max(cycle.x, 0.0f)); }

    Image& thigh;
    Image& shin;
    Image& foot;
};

/// The ten parts, back to front.
struct Rig {
    explicit Rig(Node& body)
        : hip(AddNode(body, "Hip", kHipAt)),
          backArm(AddPart(hip, "passenger/backarm", {6, 5}, {-2, 20})), farLeg(hip), nearLeg(hip),
          torso(AddPart(hip, "passenger/body", {12, 28}, {})),
          head(AddPart(hip, "passenger/head", {19, 33}, {0, 24})),
          frontArm(AddPart(hip, "passenger/armfront", {6, 5}, {0, 19})) {}

    void Walk(float seconds) const {
        const Vec2 cycle = Heading(360 * kStridesPerSecond * seconds);
        nearLeg.Stride(cycle);
        farLeg.Stride(-cycle);
        Hold(-2 * cycle.y * cycle.y, 3 * cycle.x * cycle.y + 2);
    }

    void Idle(float seconds) const {
        const Vec2 breath = Heading(360 * kBreathsPerSecond * seconds);
        nearLeg.Bend(4, 0);
        farLeg.Bend(-9, 5);
        Hold(0.6f * breath.y - 0.6f, 4 * breath.x);
    }

    /// The arms make up for the body's rise, so that the hands stay on the handle.
    void Hold(float rise, float nod) const {
        hip.SetAnchoredPosition(kHipAt + kUp * rise);
        head.GetNode().SetLocalRotation(nod);
        frontArm.GetNode().SetLocalRotation(kArmsOnHandle + 4 * rise);
        backArm.GetNode().SetLocalRotation(kArmsOnHandle + 4 * rise);
    }

    Node& hip;
    Image& backArm;
    Leg farLeg;
    Leg nearLeg;
    Image& torso;
    Image& head;
    Image& frontArm;
};

} // namespace

void BuildPassenger(Node& node) {
    Image& cart = AddPanel(node, "passenger/cart", kCardAt, kCardSize);
    cart.pictureArea = Rect::Around(kCartAt - kCardAt, cart.sprite->size);

    // Faint, so that the bags that have landed stand out from those that are still wanted.
    std::vector<Image*> places;
    for (const float index : {0.0f, 1.0f, 2.0f}) {
        const Vec2 at = kFirstBagAt + kRight * kBagPitch * index;
        places.push_back(&AddPicture(node, "bags/suitcase", at, kWhite.WithAlpha(0.5f)));
    }

    Node& body = AddNode(node, "Body");
    const Rig rig(body);
    Animator& animator = body.Add<Animator>(
        std::map<std::string, Animator::Pose>{{Order::kWalking, std::bind_front(&Rig::Walk, rig)},
                                              {Order::kIdle, std::bind_front(&Rig::Idle, rig)}});

    Node& bubble = AddPicture(node, "ui/bubble", kBubbleAt).GetNode();
    node.Add<Order>(
        Order::Parts{.images = places,
                     .characterImage = cart,
                     .characterImage2 = AddPicture(bubble, "passenger/portrait", {-25, 0}),
                     .body = body,
                     .workloadText = AddLabel(bubble, "", {12, 0}, {42, 28}, {19, Tint::kInk}),
                     .animator = animator,
                     .figure = {rig.frontArm, rig.backArm, rig.torso, rig.nearLeg.foot,
                                rig.farLeg.foot, rig.head, rig.nearLeg.shin, rig.farLeg.shin,
                                rig.nearLeg.thigh, rig.farLeg.thigh}});
}

} // namespace carousel
