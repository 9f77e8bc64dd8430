#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/input/Button.h"

namespace carousel {

/// The tutorial's overlay: four dark bands that leave a hole over a moving target, a message, a
/// pointing hand, and a catcher for a tap anywhere. The bands themselves let taps through to the
/// bags, but the HUD under them answers none.
class TutorMask final : public Component {
public:
    struct Parts {
        /// Anchored at the centre of the screen. It is kept on the hole, and as large.
        Node& targetCenter;
        /// Each is anchored along its own edge of the screen.
        Image& upImage;
        Image& bottomImage;
        Image& leftImage;
        Image& rightImage;
        Node& screen;
        /// The card that carries the text.
        Node& message;
        Text& text;
        /// Its pivot is the fingertip.
        Image& handImage;
        Node& hud;
        Node& testTarget;
        Button& backCloseButton;
        Image& backCloseImage;
    };

    /// The mask begins hidden.
    TutorMask(Node& node, Parts parts);

    /// Either way, the tap catcher goes off.
    void SetActive(bool value);
    /// Shows the mask with its hole over that node.
    void SetTarget(Node& target);
    void SetText(std::string value) { parts.text.text = std::move(value); }
    void SetActiveHand(bool value) { parts.handImage.GetNode().SetActive(value); }
    void SetActiveBackClose(bool value, std::function<void()> action);
    void SetBorderAlpha(float alpha);
    void SetActiveTargetImage(bool value) { parts.targetCenter.SetActive(value); }
    void Test() { SetTarget(parts.testTarget); }
    void LookAtTarget();

private:
    void Start() override;
    void PlaceHandAndMessage(Rect hole);

    Parts parts;
    std::function<void()> closeAction;
    Ref<Node> targetRect;
    bool activeBackClose = false;
};

} // namespace carousel
