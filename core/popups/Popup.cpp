/*
 * Shows and hides a dialog by scaling its body. Start registers it and hides it; Open and Close
 * both go through SetOpen, which keeps the flag, the input and the tweens in step.
 */
#include "core/popups/Popup.h"

#include "core/popups/MPopup.h"

namespace carousel {
namespace {

constexpr float kScaleSeconds = 0.2f;

} // namespace

Popup::Popup(Node& node, Frame frame)
    : Component(node), body(frame.body), mPopup(Inject<MPopup>()), background(frame.background) {}

void Popup::Start() {
    mPopup.InitializePopup(*this);
    Hide();
    node.SetOffsets({0, 0}, {1, 1});
}

void Popup::Open(bool pauseOn) {
    if (pauseOn)
        mGame.Pause.Set(true);
    mSound.PlaySound(SoundType::OpenPopup);

    // Must come before the new tween, since SetOpen kills those of the body.
    SetOpen(true);
    background.SetActive(true);
    body.SetLocalScale({}).SetActive(true);
    tweener.Scale(body, 1, kScaleSeconds);
}

void Popup::Close(bool pauseOff) {
    if (pauseOff)
        mGame.Pause.Set(false);

    SetOpen(false);
    // The backdrop stays visible until the body has shrunk, 0.2 seconds later.
    tweener.Scale(body, 0, kScaleSeconds).OnComplete([this] { Hide(); });
}

void Popup::SetOpen(bool value) {
    open = value;
    // Or the second half of a double tap would press a button again while it scales out.
    body.SetInteractable(open);
    background.SetInteractable(open);
    tweener.Kill(body);
}

void Popup::Hide() {
    body.SetActive(false);
    background.SetActive(false);
}

} // namespace carousel
