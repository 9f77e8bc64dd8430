/*
 * Checks between frames that the game can go on and that bags are where they belong, and returns
 * the first fault as text. The constructor looks up the nodes that can hold a bag and those that
 * can end a pause, so it needs a launched game, and after another launch a new object is needed.
 * `framesStuck` is the only state that changes between calls. It counts calls as frames, so
 * `FindFault` has to run once for each.
 */
#include "tests/support/Invariants.h"

namespace carousel {
namespace {

/// A popup takes a frame to grow large enough to tap, and an advert's outcome one to arrive.
constexpr int kFramesOfGrace = 3;

} // namespace

Invariants::Invariants(const HeadlessGame& game) : game(game), holders{&game.Find("Bags")} {
    for (const InventoryItem* slot : game.Get<Inventory>().Slots())
        holders.push_back(&slot->GetNode().Child(0).Child(0));

    // `Stage::Find` throws for a missing path, so all four must be in the scene, whether shown or
    // not.
    for (const char* path :
         {"LevelPopup/Start", "WinPopup/Next", "SettingsPopup/Close", "Advert/Close"})
        resumers.push_back(&game.Find(path));
    // The tutorial is looked up on the node itself, which gives null instead of throwing, because
    // a scene may have none.
    if (Node* tutorial = game.GetEngine().scene.Root().Find("Tutorial"))
        resumers.push_back(tutorial->Find("Backdrop"));
}

std::string Invariants::FindFault() {
    if (game.Data().Money.Value() < 0)
        return "money is negative";
    if (game.Data().TutorialStep.Value() > MData::kTutorialFinished)
        return "the tutorial has gone past its end";
    // Counts frames in a row, and a single good frame sets it back to 0. With a grace of 3, the
    // fourth stuck frame in a row is the fault.
    framesStuck = game.IsPaused() && !CanResume() ? framesStuck + 1 : 0;
    if (framesStuck > kFramesOfGrace)
        return "the game is paused with nothing that resumes it";
    return FindMisplacedBag();
}

bool Invariants::CanResume() const {
    const auto canTap = [this](const Node* node) { return game.CanTap(*node); };
    if (std::ranges::any_of(resumers, canTap))
        return true;
    // A closing popup's backdrop is about to go, and the first lesson ends with a tap on a bag.
    const auto closing = [](const Node* node) {
        return node->IsActiveInHierarchy() && !node->IsInteractable();
    };
    return std::ranges::any_of(resumers, closing) ||
           (game.Data().TutorialStep.Value() == 1 &&
            std::ranges::any_of(game.Bags(), [&](auto* bag) { return canTap(&bag->GetNode()); }));
}

// Lists the bags that the board, the slots and the passenger claim, then compares both ways: no
// bag may be claimed twice, and no active bag under a known parent may go unclaimed.
std::string Invariants::FindMisplacedBag() const {
    std::vector<const Node*> owned;
    std::vector<const Node*> parents = holders;
    for (const BagItem* bag : game.Bags())
        owned.push_back(&bag->GetNode());
    for (const InventoryItem* slot : game.Get<Inventory>().Slots()) {
        if (slot->GetItem())
            owned.push_back(&slot->GetItem()->GetNode());
    }
    if (const Order* passenger = game.Passenger()) {
        if (passenger->Workload() != std::ssize(passenger->Bags()))
            return "a passenger has miscounted its bags";
        for (const BagItem* bag : passenger->Bags())
            owned.push_back(&bag->GetNode());
        // Added to the local copy on each call, because passengers come and go while `holders`
        // stays fixed.
        for (int i = 0; i < passenger->GetNode().ChildCount(); ++i)
            parents.push_back(&passenger->GetNode().Child(i));
    }

    // Sorting by address puts a bag that was claimed twice next to itself, and the binary search
    // further down relies on the same order.
    std::ranges::sort(owned);
    if (std::ranges::adjacent_find(owned) != owned.end())
        return "a bag is in two places";
    if (!std::ranges::all_of(owned, &Node::IsActiveInHierarchy))
        return "a bag is both in use and in its pool";

    for (const Node* parent : parents) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const Node& child = parent->Child(i);
            // A bag beyond x = 1000 may be active without an owner; at 1000 or less it needs one.
            const bool waitingOffScreen = child.Position().x > 1000;
            if (child.IsActiveSelf() && child.Name() == "BagItem" && !waitingOffScreen &&
                !std::ranges::binary_search(owned, &child))
                return "a bag on screen belongs to nobody";
        }
    }
    return {};
}

} // namespace carousel
