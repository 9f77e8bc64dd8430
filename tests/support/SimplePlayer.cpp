/*
 * Plays by choosing one node at a time and posting a tap on it. `Choose` goes down a fixed order:
 * an open advert, then popups and lessons, a boost when time is short, a bag for the passenger,
 * and last a bag worth storing. `PlayUntil` calls `Think` before each frame, and a test that steps
 * the game itself must do the same. `nextTap` and `nextBoost` are times on the scale of
 * `secondsPlayed` before which the player holds back.
 */
#include "tests/support/SimplePlayer.h"

namespace carousel {
namespace {

constexpr double kSecondsPerTap = 0.25;
/// Long enough to see what the last boost did.
constexpr double kSecondsPerBoost = 3;

} // namespace

// The nodes belong to the scene of the running game, so it must be launched first, and a new
// launch needs a new player.
SimplePlayer::SimplePlayer(HeadlessGame& game)
    : game(game), advert(game.Find("Advert")),
      countdown(*game.Find("TimerViewPopup/Label").Get<Text>()),
      clearBoost(game.Find("ClearBoost")), timeBoost(game.Find("TimeBoost")) {
    for (const char* path : {"LevelPopup/Start", "WinPopup/Next", "LosePopup/Try again"})
        dismissers.push_back(&game.Find(path));
    if (Node* tutorial = game.GetEngine().scene.Root().Find("Tutorial"))
        dismissers.push_back(tutorial->Find("Backdrop"));
}

void SimplePlayer::Think() {
    if (game.secondsPlayed < nextTap)
        return;
    // The pause starts over even if there turns out to be nothing to tap.
    nextTap = game.secondsPlayed + kSecondsPerTap;
    if (const Node* target = Choose())
        game.PostTap(Stage::PlaceOf(*target));
}

bool SimplePlayer::PlayUntil(const std::function<bool()>& done, float limitSeconds) {
    // `Think` runs only while `done` is false, and the comma makes the whole yield false, so the
    // wait goes on and the next step delivers the tap.
    return game.WaitUntil([&] { return done() || (Think(), false); }, limitSeconds);
}

bool SimplePlayer::IsAlarmed() const {
    // A countdown often stops by itself after a number or two.
    return countdown.IsActiveAndEnabled() && std::stoi(countdown.text) <= 2;
}

const Node* SimplePlayer::Choose() {
    if (advert.IsActiveSelf()) {
        // Moved on at every look while the advert is open, so the three seconds count from the
        // last look at it.
        nextBoost = game.secondsPlayed + kSecondsPerBoost;
        // Null means no tap at all: the advert is left to run until it has earned its reward.
        return game.Reads("Reward earned!") ? &game.Find("Advert/Close") : nullptr;
    }
    for (const Node* dismisser : dismissers) {
        if (game.CanTap(*dismisser))
            return dismisser;
    }
    // The first lesson's hand says to tap a bag, wanted or not.
    if (game.Data().TutorialStep.Value() == 1 && game.IsPaused() && !game.Bags().empty())
        return &game.Bags().back()->GetNode();

    // `Boost` changes `nextBoost` and the count as it answers, so its result has to be used.
    if (const Node* boost = Boost())
        return boost;
    if (const Node* bag = BagForPassenger())
        return bag;
    return BagForStorage();
}

const Node* SimplePlayer::BagForPassenger() const {
    const Order* passenger = game.Passenger();
    // A passenger who already has three bags gets no more.
    if (!passenger || passenger->Workload() == 3)
        return nullptr;

    // Bags on the belt come first in the list, so they are taken before stored ones of the same
    // colour.
    std::vector<BagItem*> candidates = game.Bags();
    for (const InventoryItem* slot : game.Get<Inventory>().Slots()) {
        if (slot->SettledItem())
            candidates.push_back(slot->SettledItem());
    }
    const auto bag = std::ranges::find_if(candidates, [&](const BagItem* candidate) {
        return candidate->ID() == passenger->ID() && game.CanTap(candidate->GetNode());
    });
    return bag == candidates.end() ? nullptr : &(*bag)->GetNode();
}

const Node* SimplePlayer::BagForStorage() const {
    // Only a bag whose set can be completed from the belt, and the fullest such set first.
    const std::vector<int> stored = game.Stored();
    const auto room = std::ranges::count_if(game.Get<Inventory>().Slots(), &InventoryItem::IsFree);
    const Node* best = nullptr;
    // One more than a whole set, so that even a colour with nothing stored yet can win.
    long fewestMissing = MGame::CountMeatsInSet + 1;
    for (const BagItem* bag : game.Bags()) {
        const long missing = MGame::CountMeatsInSet - std::ranges::count(stored, bag->ID());
        const long onBelt = std::ranges::count(game.Bags(), bag->ID(), &BagItem::ID);
        // If a set were three and one were stored, two would be missing, so two free slots and two
        // such bags on the belt would be needed. A colour with none missing is passed over.
        if (missing > 0 && missing <= std::min(room, onBelt) && missing < fewestMissing &&
            game.CanTap(bag->GetNode())) {
            best = &bag->GetNode();
            fewestMissing = missing;
        }
    }
    return best;
}

const Node* SimplePlayer::Boost() {
    if (!IsAlarmed() || game.secondsPlayed < nextBoost || !game.CanTap(clearBoost))
        return nullptr;
    nextBoost = game.secondsPlayed + kSecondsPerBoost;
    // The money is read before the tap takes effect. With less than the price the boost is still
    // tapped, but not counted as paid for.
    boostsPaidFor += game.Data().Money.Value() >= MGame::PriceLowTimeBoost;
    // A time scale of 1 means that no slowdown is running. While one is, the clearing boost is
    // used instead.
    return game.Hub().TimeScale.Value() == 1 ? &timeBoost : &clearBoost;
}

} // namespace carousel
