/*
 * Runs a whole headless game at level 0 and checks its shared services: timers, rewards, object
 * pool, popups and flying particles. Tests raise commands on the hub or call a service directly,
 * let game time pass, and then look at the scene, the store or the log. The fixture launches the
 * game in its constructor, so each test starts with it running.
 */
#include "core/feedback/TragetParticle.h"
#include "gameplay/popups/LosePopup.h"
#include "tests/support/HeadlessGame.h"

#include <gmock/gmock.h>

namespace carousel {
namespace {

using testing::ElementsAre;

class ServicesTest : public testing::Test, public HeadlessGame {
protected:
    ServicesTest() : HeadlessGame(SaveAtLevel(0)) { Launch(); }

    // Measures from the call, not from the last tick, so a full period takes two calls: the first
    // lines up with a tick, the second times the next one. When the command does not come, the
    // expectation fails but a time is still returned.
    double SecondsUntil(ReactiveCommand<>& command) {
        bool raised = false;
        DisposableGroup group;
        command.Subscribe(group, [&] { raised = true; });
        const double start = secondsPlayed;
        EXPECT_TRUE(WaitUntil([&] { return raised; }, 20));
        return secondsPlayed - start;
    }
};

TEST_F(ServicesTest, TheTimersRunThroughAPauseAtTheLevelsPaceAndTheGamesSpeed) {
    ASSERT_TRUE(IsPaused());
    SecondsUntil(Hub().SwitchingCommand);
    EXPECT_NEAR(SecondsUntil(Hub().SwitchingCommand), 3, 0.02);
    SecondsUntil(Hub().CreateItem);
    // Half of the 2.2 s bag cycle passes at full speed. The other 1.1 s takes 4.4 s at a quarter
    // of the speed, and the next whole cycle 8.8 s.
    Wait(1.1f);
    Hub().TimeScale.Set(0.25f);
    EXPECT_NEAR(SecondsUntil(Hub().CreateItem), 4.4, 0.02);
    EXPECT_NEAR(SecondsUntil(Hub().CreateItem), 8.8, 0.02);
    for (ReactiveCommand<>* tick : {&Hub().SwitchingCommand, &Hub().CreateOrderCommand}) {
        SecondsUntil(*tick);
        EXPECT_NEAR(SecondsUntil(*tick), 12, 0.02);
    }
    // Lines up with a bag tick, so that the level changes right at the start of a cycle.
    SecondsUntil(Hub().CreateItem);

    Hub().TimeScale.Set(1);
    Data().CurrentLevel.Set(14);
    EXPECT_NEAR(SecondsUntil(Hub().CreateItem), 2.2, 0.02)
        << "the cycle under way keeps its length";
    EXPECT_NEAR(SecondsUntil(Hub().CreateItem), 0.9, 0.02);
    SecondsUntil(Hub().CreateOrderCommand);
    EXPECT_NEAR(SecondsUntil(Hub().CreateOrderCommand), 4, 0.02);
}

TEST_F(ServicesTest, RewardsAreSavedAndStopAtTheLargestInt) {
    Hub().WinCommand.Execute();
    Hub().PassengerServiceCommand.Execute();
    EXPECT_EQ(store.Int("Money"), 280);
    // Leaves room for only three more coins, so the sum has to stop at INT_MAX instead of wrapping
    // round.
    Data().Money.Set(INT_MAX - 3);
    Hub().WinCommand.Execute();
    Wait(1);
    EXPECT_TRUE(Reads("2147483647"));
}

TEST_F(ServicesTest, APoolHandsOutWhatWasReleasedLastAndDestroysItsOverflow) {
    MPool& pool = Get<MPool>();
    Node& parent = Find("Hall").AddChild("Scaled").SetLocalScale({3, 3});
    std::vector<Ref<Node>> cards;
    for (int i = 0; i < 3; ++i)
        cards.emplace_back(pool.Spawn("Order", Vec2{1, 2}, 0.0f));
    // Released in the order 0, 1, 2. Two idle nodes are kept, so the third is destroyed and the
    // next spawn returns card 1, the last one kept.
    for (const Ref<Node>& card : cards)
        pool.Despawn("Order", *card);
    Step();
    EXPECT_FALSE(cards[2]) << "the table keeps two idle passengers";
    EXPECT_THROW(pool.Despawn("Order", *cards[0]), std::logic_error);

    const Node& again = pool.Spawn("Order", parent);
    EXPECT_EQ(&again, cards[1].Get());
    EXPECT_TRUE(again.IsActiveInHierarchy());
    // The local scale is reset to 1 under a parent scaled by 3, while the world position stays
    // where the first spawn put it.
    EXPECT_EQ(again.LocalScale(), (Vec2{1, 1}));
    EXPECT_LT(Distance(again.Position(), {1, 2}), 1e-4f);

    BagItem& bag = pool.Spawn<BagItem>();
    pool.Despawn(bag);
    EXPECT_EQ(&pool.Spawn("BagItem"), &bag.GetNode());
    EXPECT_THROW(pool.Spawn("Nothing"), std::out_of_range);
    EXPECT_THROW(pool.Spawn<Order>(), std::out_of_range);
}

TEST_F(ServicesTest, APopupReopenedWhileClosingStaysAndAnUnknownOneIsAnError) {
    LosePopup& popup = *Get<MPopup>().Open<LosePopup>(false);
    Wait(0.3f);
    popup.Close(false);
    Wait(0.1f);
    popup.Open(false);
    // Waits past the time when the interrupted closing would have ended, since a leftover step of
    // it could still hide the popup.
    Wait(0.5f);
    EXPECT_EQ(Find("LosePopup/Body").LocalScale(), (Vec2{1, 1}));
    EXPECT_TRUE(IsShown("LosePopup/Backdrop"));

    Hub().Pause.Set(false);
    // This is a new manager, not the game's own, and it knows no popups. The failed call must also
    // leave the game unpaused.
    EXPECT_EQ(MPopup().Open<LosePopup>(true), nullptr);
    EXPECT_FALSE(IsPaused());
    EXPECT_THAT(Errors(), ElementsAre("error: Not open popup"));
}

TEST_F(ServicesTest, AParticleFliesToTheMoneyCounterAndIsPooledBeforeItReports) {
    Vec2 landedAt;
    Get<MEffects>().StartFlyParticle(ParticleType::Money, {}, 1, [&] {
        // The node is already back in the pool when the callback runs, yet it still stands where
        // it landed, so its place can be read.
        EXPECT_FALSE(IsShown("ParticleItem"));
        landedAt = PlaceOf(Find("ParticleItem"));
    });
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Find("ParticleItem").LocalScale().x, 1);
    Wait(0.5f);
    EXPECT_LT(Distance(landedAt, PlaceOf(The<TragetParticle>().GetNode())), 0.01f);
    EXPECT_THROW(Get<MEffects>().StartFlyParticle(ParticleType::None, {}, 1, {}),
                 std::out_of_range);
}

} // namespace
} // namespace carousel
