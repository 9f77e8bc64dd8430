#pragma once

#include "engine/assets/Assets.h"

namespace carousel {

/// The settings asset that tells the game's build from the editor's.
///
/// Whoever wires the game loads it and keeps it; while it lives, it is the `Instance`.
class ProjectConstants {
public:
    explicit ProjectConstants(const Assets& assets);
    ProjectConstants(const ProjectConstants&) = delete;
    ProjectConstants& operator=(const ProjectConstants&) = delete;
    ~ProjectConstants();

    /// Throws while none is loaded.
    static ProjectConstants& Instance();

    /// True in the game, false in the editor.
    bool GameState() const { return constructor; }
    void SetGameState(bool value) { constructor = value; }

    // Flags for store builds, which nothing here reads.
    bool EnabledSorvel = false;
    bool Purchasing = false;
    bool Advertising = false;
    bool SecondaryAnalyticsEnabled = false;
    std::string VersionCode;

private:
    static inline ProjectConstants* instance = nullptr;
    bool constructor = true;
};

} // namespace carousel
