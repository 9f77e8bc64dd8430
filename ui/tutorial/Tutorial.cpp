/*
 * Runs a first-level tutorial as a saved step number: Start picks the step up, StartStep shows its
 * lesson, and StartNextStep saves the next number before showing it. Taps on bags or on the mask's
 * backdrop drive the advance. Lessons that need a passenger go through WithPassenger, which shows
 * them at once or on the next order. Pauses made here are tracked in ownsPause, so that waiting
 * for a passenger lifts no one else's pause.
 */
#include "ui/tutorial/Tutorial.h"

namespace carousel {
namespace {

constexpr int kWantedColour = 0;
constexpr int kOtherColour = 1;
constexpr float kStorageLessonShade = 0.6f;

} // namespace

Tutorial::Tutorial(Node& node, TutorMask& tutorMask) : Component(node), tutorMask(tutorMask) {
    // Before the strip starts and subscribes, so that it offers its bags to the lesson's colour.
    mGame.AddOrderCommand.Subscribe(lifetime, [this](Order& order) {
        // The exchange reads and clears the flag in one go, so later orders keep their own colour.
        if (std::exchange(awaitsFirstPassenger, false))
            order.SetValue(kWantedColour);
    });
}

void Tutorial::Start() {
    mGame.Pause.SubscribeToChanges(lifetime, [this](bool) { ownsPause = false; });
    // On a later level, step 0 stays 0, matches no case in StartStep and shows nothing.
    if (mData.TutorialStep.Value() == 0 && mData.CurrentLevel.Value() == 0)
        mData.TutorialStep.Set(1);
    StartStep(mData.TutorialStep.Value());
}

void Tutorial::StartStep(int step) {
    switch (step) {
    case 1:
        return Step1();
    case 2:
        return WithPassenger([this](Order& order) { Step2(order); });
    case 3:
        return WithPassenger([this](Order&) { Step3(); });
    case MData::kTutorialFinished:
        return tutorMask.SetActive(false);
    }
}

void Tutorial::StartNextStep() {
    // The cap keeps a finished tutorial at kTutorialFinished, however often this is called.
    mData.TutorialStep.Set(std::min(mData.TutorialStep.Value() + 1, MData::kTutorialFinished));
    StartStep(mData.TutorialStep.Value());
}

void Tutorial::Step1() {
    mGame.CreateOrderCommand.Execute();
    mGame.CreateItem.Execute();

    awaitsFirstPassenger = true;
    mGame.AddItem.SubscribeOnce(lifetime, [this](BagItem& bag) { ShowFirstBag(bag); });
    mGame.ItemClickCommand.SubscribeOnce(lifetime, [this](BagItem&) {
        tutorMask.SetActive(false);
        // Drops the wait for a second bag; otherwise one arriving after the tap would still be
        // recoloured and pause the game.
        Dispose(disposablesStep1);
        StartNextStep();
    });
}

void Tutorial::ShowFirstBag(BagItem& bag) {
    bag.SetValue(kWantedColour);
    tutorMask.SetTarget(bag.RectTransform());
    tutorMask.SetText("Collect luggage to help the passengers");
    tutorMask.SetActiveHand(true);

    mGame.AddItem.SubscribeOnce(disposablesStep1, [this](BagItem& second) {
        second.SetValue(kOtherColour);
        PauseGame();
    });
}

void Tutorial::Step2(Order& order) {
    tutorMask.SetTarget(order.RectTransform());
    tutorMask.SetText("Collect 3 bags of the same color and deliver to passengers");
    tutorMask.SetActiveHand(false);
    tutorMask.SetActiveBackClose(true, [this] { StartNextStep(); });
}

void Tutorial::Step3() {
    PauseGame();
    tutorMask.SetTarget(inventory.GetNode());
    tutorMask.SetText("You have 7 additional slots for temporary luggage storage");
    tutorMask.SetActiveHand(false);
    tutorMask.SetBorderAlpha(kStorageLessonShade);
    tutorMask.SetActiveBackClose(true, [this] {
        mGame.Pause.Set(false);
        StartNextStep();
    });
}

void Tutorial::WithPassenger(const std::function<void(Order&)>& lesson) {
    if (!orders.GetOrders().empty())
        return lesson(*orders.GetOrders().front());

    tutorMask.SetActive(false);
    mGame.AddOrderCommand.SubscribeOnce(lifetime, lesson);
    // A paused game sends no passenger.
    if (ownsPause)
        mGame.Pause.Set(false);
}

void Tutorial::PauseGame() {
    if (mGame.Pause.Value())
        return;
    mGame.Pause.Set(true);
    // Must follow the Set above, because the subscription made in Start clears ownsPause on a
    // pause change.
    ownsPause = true;
}

} // namespace carousel
