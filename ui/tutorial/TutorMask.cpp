#include "ui/tutorial/TutorMask.h"

namespace carousel {
namespace {

// In canvas units.
/// The two places for the message: the floor above the first level's belt, and that below it.
constexpr Vec2 kUpperMessageAt{0, 146};
constexpr Vec2 kLowerMessageAt{0, -178};
constexpr Vec2 kFingertipInHole{4, 8};

} // namespace

TutorMask::TutorMask(Node& node, Parts parts) : Component(node), parts(parts) {
    SetActive(false);
}

void TutorMask::Start() {
    parts.backCloseButton.onClick.Subscribe(lifetime, [this] {
        // A copy, since the action usually puts the next one in its place.
        if (const auto action = closeAction; activeBackClose && action)
            action();
    });
    EveryFrame(FramePhase::LateUpdate, [this] { LookAtTarget(); });
}

void TutorMask::SetActive(bool value) {
    SetActiveBackClose(false, nullptr);
    SetActiveTargetImage(value);
    for (Image* band : {&parts.upImage, &parts.bottomImage, &parts.leftImage, &parts.rightImage})
        band->GetNode().SetActive(value);
    parts.message.SetActive(value);
    parts.hud.SetInteractable(!value);
    if (!value) {
        targetRect = {};
        SetActiveHand(false);
    }
}

void TutorMask::SetTarget(Node& target) {
    SetActive(true);
    targetRect = target;
}

void TutorMask::SetActiveBackClose(bool value, std::function<void()> action) {
    closeAction = std::move(action);
    parts.backCloseImage.catchesTaps = value;
    activeBackClose = value;
}

void TutorMask::SetBorderAlpha(float alpha) {
    for (Image* band : {&parts.upImage, &parts.bottomImage, &parts.leftImage, &parts.rightImage})
        band->color = kBlack.WithAlpha(alpha);
    parts.backCloseImage.color = kWhite.WithAlpha(0);
}

void TutorMask::LookAtTarget() {
    if (!targetRect)
        return;
    const Rect corners = targetRect->LocalRect();
    parts.targetCenter.SetPosition(targetRect->Position()).SetSizeDelta(corners.Size());
    const Vec2 centre = parts.targetCenter.AnchoredPosition();
    const Rect hole{centre + corners.min, centre + corners.max};

    const Vec2 half = parts.screen.Size() / 2;
    const float top = half.y - hole.max.y;
    const float bottom = half.y + hole.min.y;
    const float left = half.x + hole.min.x;
    const float right = half.x - hole.max.x;
    parts.upImage.GetNode().SetSizeDelta({0, top});
    parts.bottomImage.GetNode().SetSizeDelta({0, bottom});
    parts.rightImage.GetNode().SetOffsets({-right, bottom}, {0, -top});
    parts.leftImage.GetNode().SetOffsets({0, bottom}, {left, -top});

    PlaceHandAndMessage(hole);
}

void TutorMask::PlaceHandAndMessage(Rect hole) {
    parts.handImage.GetNode().SetAnchoredPosition(hole.At({0.5f, 0}) + kFingertipInHole);

    // The message goes down to a hole at the foot of the screen, or to get out of the hole's way.
    const Rect upper = Rect::Around(kUpperMessageAt, parts.message.Size());
    const Rect lower = Rect::Around(kLowerMessageAt, parts.message.Size());
    const bool inTheWay = hole.min.y < upper.max.y && hole.max.y > upper.min.y;
    parts.message.SetAnchoredPosition(inTheWay || hole.max.y < lower.min.y ? kLowerMessageAt
                                                                           : kUpperMessageAt);
}

} // namespace carousel
