/*
 * Builds the full-screen house advert and binds it as the `AdvertScreen` that the local advert
 * provider depends on. The component here merely shows, hides and relabels itself; the countdown
 * is fed in through `SetSecondsLeft`, and a press on the close button is passed on through
 * `ClosePressed`. It must be built before the container creates its services.
 */
#include "platform/adverts/AdvertScreen.h"

#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"

namespace carousel {
namespace {

class HouseAdvert final : public Component, public AdvertScreen {
public:
    HouseAdvert(Node& node, Image& statusPill, Text& status, Button& close)
        : Component(node), statusPill(statusPill), status(status) {
        // Closing does not hide the screen. Whoever listens to `ClosePressed` decides what
        // follows. The subscription is tied to the component's lifetime because the handler
        // captures `this`.
        close.onClick.Subscribe(lifetime, [this] { ClosePressed.Execute(); });
    }

    void Show() override { node.SetActive(true); }
    void Hide() override { node.SetActive(false); }

    void SetSecondsLeft(int seconds) override {
        // Zero and below count as finished: 3 gives "Reward in 3", 0 gives "Reward earned!" and
        // turns the pill green.
        status.text = seconds > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned!";
        statusPill.color = seconds > 0 ? Tint::kSoftInk : Tint::kGreen;
    }

private:
    Image& statusPill;
    Text& status;
};

} // namespace

void BuildAdvertScreen(Node& canvas) {
    Node& screen = AddLayer(canvas, "Advert", Layer::Advert);
    AddBackdrop(screen, Tint::kInk);

    Image& pill = AddPanel(screen, "ui/pill", {-70, 238}, {160, 36});
    Text& status = AddLabel(pill.GetNode(), "", {}, {140, 36}, {17, kWhite});
    Button& close = AddIconButton(screen, "Close", "icons/close", {128, 238}, Tint::kRed);

    Node& poster = AddPicture(screen, "hall/advert", {0, 28}).GetNode();
    AddLabel(poster, "Carousel Air", {0, 130}, {260, 44}, {34, Tint::kInk});
    AddLabel(screen, "Your bags arrive before you do.", {0, -180}, {320, 30}, {19, kWhite});
    AddLabel(screen, "Advertisement", {0, -290}, {320, 20}, {13, Tint::kSoftInk});

    // Held as the interface, since that is the type the provider names as its dependency.
    AdvertScreen& advert = screen.Add<HouseAdvert>(pill, status, close);
    advert.Hide();
    canvas.GetScene().GetContainer().BindInstance(advert);
}

} // namespace carousel
