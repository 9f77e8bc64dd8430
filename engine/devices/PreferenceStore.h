#pragma once

#include <string>
#include <variant>

namespace carousel {

/// Values that outlast the program. Writes take effect at once and reach the disk on `Flush`, or
/// soon by the store's own schedule.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~PreferenceStore() = default;

    /// Null for an absent key. Good until the next write.
    virtual const Value* Find(const std::string& key) const = 0;
    virtual void Set(const std::string& key, Value value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;

    /// A reader has found a stored value unusable, and is about to replace it.
    virtual void NoteDamage(const std::string& description) = 0;
    /// Logs all the damage noted so far as one error, and keeps a copy of the damaged data.
    virtual void ReportDamage() = 0;
};

} // namespace carousel
