#pragma once

#include "gameplay/storage/Inventory.h"
#include "ui/tutorial/TutorMask.h"

namespace carousel {

/// The three lessons of the first level: tapping bags, serving passengers, and the storage strip.
/// The step is saved as it goes, so a lesson that was left is taken up again at the next start.
class Tutorial final : public Component {
public:
    Tutorial(Node& node, TutorMask& tutorMask);

    void StartStep(int step);
    void StartNextStep();
    /// Ends a lesson's waits.
    static void Dispose(DisposableGroup& disposables) { disposables.Clear(); }

private:
    void Start() override;
    void Step1();
    void ShowFirstBag(BagItem& bag);
    void Step2(Order& order);
    void Step3();
    void WithPassenger(const std::function<void(Order&)>& lesson);
    void PauseGame();

    MData& mData = Inject<MData>();
    MGame& mGame = Inject<MGame>();
    Orders& orders = Inject<Orders>();
    Inventory& inventory = Inject<Inventory>();
    TutorMask& tutorMask;
    DisposableGroup disposablesStep1;
    /// True from the start of the first lesson until a passenger has come.
    bool awaitsFirstPassenger = false;
    /// True while the game stands still because of a lesson, and for no other reason.
    bool ownsPause = false;
};

} // namespace carousel
