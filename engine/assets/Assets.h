#pragma once

#include "engine/assets/Json.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace carousel {

/// A file that the game cannot run without is missing or broken.
class DataError : public FatalError {
public:
    DataError(const std::filesystem::path& file, const std::string& reason)
        : FatalError("Cannot load " + file.string() + ": " + reason) {}
};

/// The game's read-only files, by their name within the data folder. Every failure is a `DataError`
/// that names the file.
class Assets {
public:
    /// Each name is looked for in the folders in turn, so an earlier one overrides a later.
    explicit Assets(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    std::filesystem::path Locate(const std::string& name) const;
    std::string Read(const std::string& name) const;

    /// Parses a file and hands it to `read`. Whatever that throws is blamed on the file.
    void ReadJson(const std::string& name, const std::function<void(const Json&)>& read) const;

    /// The same for the settings asset of that name.
    void ReadSettings(const std::string& name, const std::function<void(const Json&)>& read) const {
        ReadJson("settings/" + name + ".json", read);
    }

private:
    std::vector<std::filesystem::path> folders;
};

} // namespace carousel
