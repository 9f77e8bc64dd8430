#pragma once

#include "core/data/SaveBinders.h"
#include "core/levels/Level.h"
#include "core/settings/GameSettings.h"
#include "core/settings/ProjectConstants.h"
#include "engine/devices/Clipboard.h"
#include "engine/time/Scheduler.h"

namespace carousel {

/// Everything that the game remembers between runs, the level table included.
class MData final : public SaveBinders {
public:
    /// The value of `TutorialStep` once every lesson is over.
    static constexpr int kTutorialFinished = 4;

    MData(PreferenceStore& store, Clipboard& clipboard, Scheduler& scheduler)
        : SaveBinders(store), clipboard(clipboard), scheduler(scheduler) {}

    /// Loads the saved values. From then on every change is written back.
    void Awake(const Assets& assets, const GameSettings& gameSettings);
    void Dispose() { lifetimeDisposables.Clear(); }

    /// The one instance that everybody shares. A table that is too short is extended first: with
    /// empty levels for the editor, and by repeating the last five, which is not stored, for a
    /// player.
    Level& GetCurrentLevel();

    /// Put the stored form on the clipboard and in the log.
    void CopyLevel();
    void CopyAllLevels();

    /// True while playing, false while editing. It is never stored.
    ReactiveProperty<bool> GameState;
    ReactiveProperty<int> CountBuySlots;
    ReactiveProperty<int> Money;
    ReactiveProperty<int> CurrentLevel;
    ReactiveProperty<int> TutorialStep;
    ReactiveProperty<bool> SoundValue{true};
    ReactiveProperty<bool> MusicValue{true};
    ReactiveProperty<bool> VibrationValue{true};
    ReactiveCollection<Level> Levels;
    /// The editor asks for the table to be saved.
    ReactiveCommand<> SaveLevel;

private:
    void BindLevels(const Assets& assets, int colourCount);
    Task SaveChange();
    void Export(const std::string& text);

    Clipboard& clipboard;
    Scheduler& scheduler;
    bool playBuild = true;
    DisposableGroup lifetimeDisposables;
};

} // namespace carousel
