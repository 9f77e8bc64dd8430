/*
 * Tests a button's animation, clicks, long press and locks with pointer events posted to one that
 * is added to a running game. Each listener appends a letter to `events`, so one string shows what
 * fired and in which order: `b` before a click, `c` for the click and `L` for a long press.
 * `Build` has to come before any use of the button, because it launches the game and creates it.
 */
#include "app/look/Widgets.h"
#include "tests/support/HeadlessGame.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using enum PointerEvent::Kind;

class SpecialButtonTest : public testing::Test, public HeadlessGame {
protected:
    SpecialButtonTest() : HeadlessGame(SaveAtLevel(0)) {}

    void Build() {
        Play();
        button = &AddButton(Find("Hud"), "Test", {}, {100, 100}, kWhite).button;
        button->AddBeforeClickListner([this] { events += 'b'; });
        button->AddListener([this] { events += 'c'; });
        button->onLongPress.Subscribe(group, [this] { events += 'L'; });
        Step();
        // Forgets the sounds of starting the game, so that the counts are the button's own.
        audio.heard.clear();
    }

    // The finger stays down afterwards, until an `Up` is posted.
    void Hold(float seconds) { Post(Down, {}), Wait(seconds); }
    void LetGo() { Post(Up, {}), Step(); }
    float Scale() const { return button->GetNode().LocalScale().x; }

    SpecialButton* button = nullptr;
    std::string events;
    DisposableGroup group;
};

TEST_F(SpecialButtonTest, ShrinksOvershootsAndSettlesAboutItsAnimationPivot) {
    Build();
    // A pivot in the corner and a scale of 2 show that the animation keeps the centre still and
    // works relative to the button's own scale.
    Node& node = button->GetNode().SetPivot({0, 0}).SetLocalScale({2, 2});
    const auto centre = [&] {
        return node.LocalToWorld().Point(node.LocalRect().At({0.5f, 0.5f}));
    };
    const Vec2 resting = centre();
    Hold(0.2f);
    // 2 × 0.95 while held; the overshoot after release is 2 × 1.05 = 2.1.
    EXPECT_FLOAT_EQ(Scale(), 1.9f);
    EXPECT_LT(Distance(centre(), resting), 1e-4f);

    Post(Up, {50, 50});
    float largest = 0;
    // 15 frames are 0.25 s, by which time the button must be back at its resting scale.
    for (int frame = 0; frame < 15; ++frame)
        Step(), largest = std::max(largest, Scale());
    EXPECT_FLOAT_EQ(largest, 2.1f);
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_EQ(events, "bc");
    EXPECT_EQ(audio.heard["click"], 1);
}

TEST_F(SpecialButtonTest, ALongPressReplacesTheClickUnlessThePointerLeaves) {
    Build();
    button->HandlesLongPress = true;
    Hold(1.1f), LetGo();
    Hold(0.9f), LetGo();
    // Held for 1.5 s in all, but the pointer leaves after 0.5 s, so there is no long press and
    // letting go still clicks. The three holds give `L`, `bc` and `bc`, and each of them sounds
    // once.
    Hold(0.5f), Post(Move, {0, 90}), Wait(1), LetGo();
    EXPECT_EQ(events, "Lbcbc");
    EXPECT_EQ(audio.heard["click"], 3);
}

TEST_F(SpecialButtonTest, StaysLockedUntilEveryOwnerLetsGo) {
    Build();
    Hold(0.2f);
    // Owners are told apart by address. The lock takes effect on the held button at once, with no
    // frame in between.
    button->Lock(true, &events), button->Lock(true, &group), button->Lock(true, &group);
    EXPECT_EQ(Scale(), 1);
    // One release is enough for an owner that locked twice, and one from an owner that never
    // locked changes nothing. The lock by `events` still holds.
    button->Lock(false, &group), button->Lock(false, &screen);
    Tap(Vec2());
    EXPECT_EQ(events, "");
    button->Lock(false, &events);
    // Unlocked but not interactable, the button still tells the listeners before the click, but
    // does not click.
    button->interactable = false;
    Tap(Vec2());
    EXPECT_EQ(events, "b");
}

TEST_F(SpecialButtonTest, TheLowestQualityHasNoAnimation) {
    // Set before `Build`, because that launches the game.
    screen.qualityLevel = 0;
    Build();
    Hold(0.2f);
    EXPECT_EQ(Scale(), 1);
    LetGo();
    EXPECT_EQ(events, "bc");
}

} // namespace
} // namespace carousel
