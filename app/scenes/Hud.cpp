/*
 * Builds the HUD: a bar of counters with the menu button at the top, and the two boost buttons at
 * the bottom. Both hang on one panel that carries the `SafeArea`, so they follow whatever it does
 * to that panel. Labels start empty and are handed to the components that own their text, except
 * the served count, which is returned so that the hall can give it to `Orders`.
 */
#include "app/look/Widgets.h"
#include "app/scenes/Areas.h"
#include "core/feedback/TragetParticle.h"
#include "engine/scene/GridLayout.h"
#include "ui/boosts/ClearBoost.h"
#include "ui/boosts/TimeBoost.h"
#include "ui/controls/SafeArea.h"
#include "ui/hud/LevelView.h"
#include "ui/hud/MenuButton.h"
#include "ui/hud/MoneyView.h"

namespace carousel {
namespace {

constexpr TextStyle kCounterStyle{17, kWhite};

Node& AddPill(Node& bar, float x, float width) {
    return AddPanel(bar, "ui/pill", {x, 0}, {width, 32}, Tint::kInk).GetNode();
}

/// Returns the label for the count of served passengers.
Text& BuildTopBar(Node& panel) {
    // Anchored to the middle of the top edge, so the bar stays 24 below it whatever the panel's
    // height.
    Node& bar = AddNode(panel, "TopBar", {0, -24}).SetAnchors({0.5f, 1}, {0.5f, 1});

    // The bar's parts are placed by hand with gaps of 6: level from -174 to -80, served from -74
    // to 14, money from 20 to 126, menu from 132 to 176. Widening one means moving its neighbours.
    Node& level = AddPill(bar, -127, 94);
    level.Add<LevelView>(AddLabel(level, "", {}, {80, 32}, kCounterStyle));

    Node& money = AddPill(bar, 73, 106);
    AddPicture(money, "ui/coin", {-36, 0}).GetNode().Add<TragetParticle>(ParticleType::Money);
    money.Add<MoneyView>(AddLabel(money, "", {12, 0}, {66, 32}, kCounterStyle));

    Button& menu = AddIconButton(bar, "Menu", "icons/gear", {154, 0}, Tint::kBlue);
    menu.GetNode().Add<MenuButton>(menu);

    Node& served = AddPill(bar, -30, 88);
    AddPicture(served, "ui/served", {-27, 0});
    return AddLabel(served, "", {13, 0}, {50, 32}, kCounterStyle);
}

Boost::Parts AddBoostButton(Node& bar, std::string name, std::string_view icon, float x) {
    const auto [button, face] = AddButton(bar, std::move(name), {x, 0}, {116, 46}, Tint::kBlue);
    AddPanel(face, icon, {-35, 0}, {32, 32});

    // Without its price, the currency icon moves to the middle of the room that the two share.
    Node& cost = AddNode(face, "Cost", {17, 0});
    cost.Add<GridLayout>(Vec2{31, 24}, 2);
    // The currency is added before the amount, as the grid takes its children in turn.
    Image& currency = AddPanel(cost, "ui/coin", {}, {24, 24});
    return {button, currency, AddLabel(cost, "", {}, {36, 24}, {17, kWhite})};
}

Node& BuildBoosts(Node& panel) {
    Node& bar = AddNode(panel, "Boosts", {0, 27}).SetAnchors({0.5f, 0}, {0.5f, 0});

    const Boost::Parts clear = AddBoostButton(bar, "ClearBoost", "ui/boost_clear", -62);
    clear.button.GetNode().Add<ClearBoost>(clear);

    const Boost::Parts time = AddBoostButton(bar, "TimeBoost", "ui/boost_time", 62);
    Node& button = time.button.GetNode();
    // Lies under the price and is as wide: the cost is also centred on x = 17, and its two columns
    // of 31 make 62.
    Node& track = AddPanel(button, "ui/bar", {17, -14}, {62, 5}, Tint::kInk).GetNode();
    Image& fill = AddPanel(track, "ui/bar", {}, track.Size(), Tint::kAmber);
    // Starts empty; `TimeBoost` receives the image along with the button's parts.
    fill.fillAmount = 0;
    button.Add<TimeBoost>(time, fill);
    return bar;
}

} // namespace

Text& BuildHud(Node& canvas, ModeLayout& layout) {
    Node& panel = AddLayer(canvas, "Hud", Layer::Hud);
    panel.Add<SafeArea>();
    // A shift by the canvas size takes the boosts out of view and frees their place for the
    // editing tools, which stand at the same x positions.
    layout.ShiftWhileEditing(BuildBoosts(panel), kDown * kCanvasSize);
    return BuildTopBar(panel);
}

} // namespace carousel
