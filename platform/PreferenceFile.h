#pragma once

#include "engine/devices/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace carousel {

/// The preference store as one JSON object in a file. The file is only ever replaced whole, so
/// whenever the program is killed it holds either the old values or the new.
///
/// The game and the editor may both have it open. Each goes by what it read when it started, and
/// overwrites only the keys that it has set or deleted itself.
class PreferenceFile final : public PreferenceStore {
public:
    using Values = std::map<std::string, Value>;

    /// A missing file is an empty store. So is an unreadable one, which is noted as damage.
    explicit PreferenceFile(std::filesystem::path path);
    PreferenceFile(const PreferenceFile&) = delete;
    ~PreferenceFile() override { Flush(); }

    const Value* Find(const std::string& key) const override;
    void Set(const std::string& key, Value value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    /// A failure is logged, and tried again later.
    void Flush() override;

    void NoteDamage(const std::string& description) override;
    void ReportDamage() override;

    /// Lets real time pass, and flushes when a change has waited long enough.
    void Update(float seconds);

private:
    /// What the file holds now. Damage that is new since the last reading is noted.
    Values ReadFile();
    void MarkChanged(const std::string& key);
    void ScheduleFlush();
    Values MergeWithFile();
    std::filesystem::path KeepOriginal();

    std::filesystem::path path;
    Values values;
    /// Since the last flush.
    std::set<std::string> changedKeys;
    /// Empty while the file is up to date.
    std::optional<float> secondsToFlush;
    /// As last read. It stays there, reported or not, until a flush succeeds.
    std::vector<std::string> damageInFile;
    std::vector<std::string> unreportedDamage;
    /// The file holds something that we could not use, and must not be replaced before it is
    /// copied.
    bool mustKeepOriginal = false;
};

} // namespace carousel
