/*
 * Feeds bags onto the board and runs the countdown to losing. Each `CreateItem` tick asks the
 * board for a bag or, if the spot is taken, starts two tasks, a blinking light and a countdown,
 * which share one cancellation source. `startLoseTimer` stays true while the game is paused,
 * though the tasks are gone by then; that is how `OnPause` knows to start them again.
 */
#include "gameplay/bags/DropoffItem.h"

#include "gameplay/board/GameBoard.h"
#include "gameplay/popups/LosePopup.h"
#include "gameplay/popups/TimerViewPopup.h"

namespace carousel {
namespace {

/// A bag nearer than this, in world units, leaves no room for another.
constexpr float kSpotRadius = 0.33f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kNumberSeconds = 0.5f;

} // namespace

void DropoffItem::Start() {
    ShowAlarm(false);
    mGame.CreateItem.Subscribe(lifetime, [this] { CreateMeatItemTik(); });
    mGame.RestartGame.Subscribe(lifetime, [this] { StopLoseTimer(); });
    mGame.Pause.Subscribe(lifetime, [this](bool paused) { OnPause(paused); });
}

void DropoffItem::CreateMeatItemTik() {
    if (mGame.Pause.Value() || !mData.GameState.Value() || !Active || !node.IsActiveSelf())
        return;
    if (IsSpotTaken()) {
        StartLoseTimer();
    } else {
        StopLoseTimer();
        mGame.gameBoard->CreateItem(*node.Parent());
    }
}

bool DropoffItem::IsSpotTaken() const {
    const GameBoard& board = *mGame.gameBoard;
    // An overloaded board counts as a taken spot, even with no bag near this point.
    return board.IsOverloaded() || std::ranges::any_of(board.Items(), [this](const BagItem* bag) {
               return Distance(bag->GetNode().Position(), node.Position()) < kSpotRadius;
           });
}

void DropoffItem::StartLoseTimer() {
    if (std::exchange(startLoseTimer, true))
        return;
    Run(timeLoseCansellationSourse, RedLight());
    Run(timeLoseCansellationSourse, CountDown());
}

void DropoffItem::StopLoseTimer() {
    if (!std::exchange(startLoseTimer, false))
        return;
    Dispose(timeLoseCansellationSourse);
    ShowAlarm(false);
}

void DropoffItem::OnPause(bool paused) {
    if (!startLoseTimer)
        return;
    Dispose(timeLoseCansellationSourse);
    if (!paused) {
        // Lowered first, or `StartLoseTimer` would return at once. The countdown begins again from
        // `TimeToLose`, not from where the pause cut it off.
        startLoseTimer = false;
        StartLoseTimer();
    }
}

Task DropoffItem::CountDown() {
    // Zero gets its turn too: from 5 there are six numbers, so at a time scale of 1 the game is
    // lost after 6 s.
    for (int left = MGame::TimeToLose; left >= 0; --left) {
        if (auto* popup = mPopup.Open<TimerViewPopup>(false))
            popup->SetTime(left, kNumberSeconds);
        // The scale is read afresh for every number; at 2, each lasts half a second.
        co_await Delay(1 / mGame.TimeScale.Value());
    }
    mPopup.Open<LosePopup>(false);
}

Task DropoffItem::RedLight() {
    // Has no end of its own: it blinks until the source is cleared, even once `CountDown` has run
    // out.
    for (bool red = false;; red = !red) {
        ShowAlarm(red);
        co_await Delay(kBlinkSeconds);
    }
}

void DropoffItem::ShowAlarm(bool red) {
    parts.ItemImage.sprite = red ? &parts.redSprite : &parts.greenSprite;
    parts.lightImage.GetNode().SetActive(red);
}

} // namespace carousel
