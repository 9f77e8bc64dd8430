/*
 * Exercises the engine without the game: reactive values, tweens, coroutine tasks, scene nodes,
 * pointer input, the service container and text output. Callbacks append letters to notes, so one
 * string shows both what ran and in which order. Time moves only when a test steps the engine, in
 * frames of 0.05 s unless it says otherwise.
 */
#include "engine/Engine.h"

#include "engine/assets/Json.h"
#include "engine/graphics/Image.h"
#include "engine/input/Button.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Canvas.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using testing::ElementsAre;
using enum PointerEvent::Kind;

class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        while (frames-- > 0)
            engine.Step(0.05f);
    }

    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // The 40 by 40 size reaches 20 units to each side of the position, which decides where
    // neighbouring buttons overlap in the tap test.
    Button& AddButton(char letter, Vec2 position) {
        Node& node = canvas.AddChild("Button").SetAnchoredPosition(position).SetSizeDelta({40, 40});
        node.Add<Image>().catchesTaps = true;
        Button& button = node.Add<Button>();
        button.AddListener(Note(letter));
        return button;
    }

    // Steps a frame after posting, so each event is handled before the next one is sent.
    void Send(PointerEvent::Kind kind, Vec2 position, int finger = 0) {
        engine.pointer.Post({kind, position, finger});
        Step();
    }

    LogCapture log;
    std::string notes;
    // Member order matters: canvas is taken from the engine and must follow it, and group comes
    // last so that it is destroyed while the engine still exists.
    Engine engine{1};
    Node& canvas = engine.scene.AddCanvas();
    DisposableGroup group;
};

TEST_F(EngineTest, SubscribersMayComeAndGoDuringANotification) {
    auto command = std::make_unique<ReactiveCommand<>>();
    Disposable second;
    // The first run notes a, drops b before its turn and leaves the two new subscribers for later,
    // giving "ac". In the second, c runs, then the next subscriber destroys the command in the
    // middle of its own notification, so x is not reached.
    command->SubscribeOnce(group, [&] {
        notes += 'a';
        second.Dispose();
        command->Subscribe(group, [&] { command.reset(); });
        command->Subscribe(group, Note('x'));
    });
    second = command->Subscribe(group, Note('b'));
    command->Subscribe(group, Note('c'));

    command->Execute();
    EXPECT_EQ(notes, "ac");
    command->Execute();
    EXPECT_EQ(notes, "acc");
}

TEST_F(EngineTest, APropertyLeavesEverySubscriberOnItsLatestValue) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard;
    property.Subscribe(group, [&](int value) { property.Set(std::min(value, 10)); });
    property.Subscribe(group, [&](int value) { heard.push_back(value); });
    // Subscribing has already delivered the 1, and setting an equal value notifies nobody, so it
    // is heard once.
    property.Set(1);
    EXPECT_THAT(heard, ElementsAre(1));
    // The first subscriber sets 10 from inside the notification for 99. The second must then get
    // the 10 and not the outdated 99.
    property.Set(99);
    EXPECT_THAT(heard, testing::AllOf(testing::Contains(10), testing::Each(testing::Le(10))));
}

TEST_F(EngineTest, ATweenKeepsItsProgressAcrossRatesAndStalls) {
    float progress = 0;
    const Tween tween = engine.tweener.Value(1, [&](float t) { progress = t; });
    tween.SetEase(Ease::Linear).OnComplete([&] {
        engine.tweener.Value(0, {}).OnComplete(Note('n'));
    });
    Step(9);
    // A stalled frame of 30 s counts as an ordinary one of 0.05 s, so progress goes from 0.45 to
    // 0.5.
    engine.Step(30);
    EXPECT_NEAR(progress, 0.5f, 1e-4f);

    // The remaining half second takes 2 s at a quarter of the rate, which is 40 frames: still
    // active after 39, done after one more.
    tween.SetTimeScale(0.25f);
    Step(39);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(notes, "") << "a tween must not step in the frame that made it";
    Step();
    EXPECT_EQ(notes, "n");
}

TEST_F(EngineTest, ATweenPausedByItsLastUpdateCompletesOnlyWhenPlayed) {
    bool blocked = true;
    Tween tween;
    // The update runs before completion is decided, so pausing here holds back a tween whose time
    // is already up.
    tween = engine.tweener.Value(0, [&](float) { blocked ? tween.Pause() : void(); });
    tween.OnComplete(Note('c'));
    Step(3);
    EXPECT_EQ(notes, "");
    blocked = false;
    tween.Play();
    Step();
    EXPECT_EQ(notes, "c");
}

TEST_F(EngineTest, ATweenEndsWithItsTarget) {
    Node& node = canvas.AddChild("Doomed");
    const Tween tween = engine.tweener.Move(node, {1, 1}, 0.2f).OnComplete(Note('c'));
    node.Destroy();
    Step(10);
    tween.Play();
    EXPECT_EQ(notes, "");
}

// Takes the action by value because the coroutine outlives the call that passed it. The loop ends
// only through cancellation or an exception from the action.
Task Tick(std::function<void()> action) {
    for (;;) {
        co_await Delay(0.1f);
        action();
    }
}

TEST_F(EngineTest, ATaskEndsWhenItIsCancelledEvenByItselfOrFails) {
    DisposableGroup own;
    engine.scheduler.Start(group, Tick(Note('t')));
    // Clearing the group cancels this task while it is running; the action still finishes and
    // notes its s, but there is no second round.
    engine.scheduler.Start(own, Tick([&] { own.Clear(), notes += 's'; }));
    engine.scheduler.Start(group, Tick([] { throw std::runtime_error("broken"); }));
    Step(6);
    group.Dispose();
    // A disposed group takes no new work, so x is missing from the notes. The three t come from
    // 0.3 s of ticks before that.
    engine.scheduler.Start(group, Tick(Note('x')));
    Step(6);
    EXPECT_EQ(notes, "tstt");
    EXPECT_THAT(log.lines, ElementsAre("error: broken"));
}

TEST_F(EngineTest, ANodeKeepsItsPlaceInTheWorldUnderANewParent) {
    Node& from = canvas.AddChild("From").SetAnchoredPosition({50, 20}).SetLocalRotation(90);
    Node& to = canvas.AddChild("To").Stretch().SetLocalScale({2, 2});
    Node& node = from.AddChild("Node").SetLocalPosition({10, 0});
    node.SetParent(to);
    // Turned by 90 degrees, the local offset (10, 0) points up, so the node lies at (50, 20) + (0,
    // 10) = (50, 30) and must stay there.
    EXPECT_LT(Distance(node.Position() / kCanvasScale, {50, 30}), 1e-3f);
    EXPECT_FLOAT_EQ(node.Rotation(), 90);
    EXPECT_FLOAT_EQ(node.WorldScale().x, kCanvasScale);
}

TEST_F(EngineTest, ATapGoesToTheTopmostThingThatItBeganAndEndedOn) {
    AddButton('a', {0, 0});
    Node& upper = AddButton('b', {20, 0}).GetNode();
    const auto tap = [&](Vec2 down, Vec2 up) { Send(Down, down), Send(Up, up); };

    tap({10, 0}, {10, 0});
    // Goes down on a alone and comes up where b covers it, so neither button is tapped.
    tap({-10, 0}, {10, 0});
    // A greater depth lies further back, so the same spot now belongs to a.
    upper.SetLocalDepth(1);
    tap({10, 0}, {10, 0});
    // Back in front but not interactable, b still blocks the tap instead of letting it through to
    // a.
    upper.SetLocalDepth(0).SetInteractable(false);
    tap({10, 0}, {10, 0});
    EXPECT_EQ(notes, "ba");

    upper.SetInteractable(true);
    Send(Down, {-10, 0}, 1);
    Send(Down, {30, 0}, 2);
    Send(Up, {30, 0}, 2);
    Send(Up, {-10, 0}, 1);
    EXPECT_EQ(notes, "baba") << "each finger has a press of its own";

    Send(Down, {30, 0});
    upper.SetActive(false);
    Step();
    upper.SetActive(true);
    Send(Up, {30, 0});
    EXPECT_EQ(notes, "baba") << "a press must not outlast its target's stay in a pool";
}

struct Recorder : Service {
    explicit Recorder(std::string& notes) : notes(notes) {}
    void Initialize() override { notes += 'R'; }
    void Dispose() override { notes += 'r'; }
    std::string& notes;
};

struct Dependent : Service {
    // Needs a finished Recorder to get at notes, although the test binds this service first.
    explicit Dependent(Recorder& recorder) : notes(recorder.notes) {}
    void Initialize() override { notes += 'D'; }
    void Dispose() override { notes += 'd'; }
    std::string& notes;
};

TEST_F(EngineTest, ServicesRunInBindingOrderWhateverTheyNeed) {
    Container container;
    container.BindInstance(notes);
    container.BindNew<Dependent, Recorder>();
    container.BindNew<Recorder, std::string>();
    container.Initialize();
    container.Dispose();
    // Dependent is initialized first because it was bound first, even though Recorder had to be
    // constructed before it. Disposal runs in the reverse order.
    EXPECT_EQ(notes, "DRrd");
    EXPECT_THROW(container.Get<Random>(), std::logic_error);
}

TEST_F(EngineTest, FloatsAreWrittenShortAndLogEntriesOnOneLine) {
    // Whole numbers keep their ".0" and small ones are written without an exponent.
    EXPECT_EQ(ToJsonArray(std::vector{1.2f, 3.0f, 0.7f, 1e-5f}), "[1.2,3.0,0.7,0.00001]");
    EXPECT_EQ(FormatLogEntry(LogLevel::Warning, "a\nb"), "warning: a\\nb");
}

} // namespace
} // namespace carousel
