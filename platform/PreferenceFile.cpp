/*
 * Keeps preferences in memory and saves them to a JSON file that another program may write as
 * well. A change takes effect in memory at once, notes its key and starts a countdown; Update runs
 * that down and calls Flush, which rereads the file under AtomicWrite's lock, lays the changed
 * keys over it and writes the result. Damage found while reading is noted, logged, and kept in a
 * copy before it is overwritten. A failed save keeps its changed keys for the next attempt.
 */
#include "platform/PreferenceFile.h"

#include "engine/assets/Json.h"
#include "engine/base/Log.h"
#include "platform/AtomicWrite.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

namespace carousel {
namespace {

namespace fs = std::filesystem;
using Values = PreferenceFile::Values;

/// Long enough to gather a burst of changes into one write.
constexpr float kFlushDelaySeconds = 0.5f;
constexpr float kRetrySeconds = 5;

/// Twice the size of the longest level table.
constexpr std::uintmax_t kLargestFileBytes = 32 << 20;
constexpr std::size_t kMostDamageListed = 5;
constexpr std::size_t kLongestKeyShown = 40;

std::string ReadWhole(const fs::path& path) {
    const std::uintmax_t size = fs::file_size(path);
    if (size > kLargestFileBytes)
        throw FormatError("it is too large");
    std::string text(size, '\0');
    // A read that comes up short counts as failed, so a file that has shrunk since its size was
    // taken is refused, not padded with zero bytes.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        throw FormatError("it cannot be read");
    return text;
}

// This asks whether the bytes can be had, not whether they make sense: broken JSON is readable, a
// file over the size limit is not.
bool IsReadable(const fs::path& path) {
    try {
        ReadWhole(path);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

PreferenceStore::Value ReadValue(const Json& json) {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    if (json.is_string())
        return json.get<std::string>();
    // Floats are tested for first because is_number holds for them too. The library writes 2.0
    // with its decimal point, so a float is still a float when it is read back.
    if (json.is_number_float())
        return ReadFloat(json, "it", Float::lowest(), Float::max());
    if (json.is_number())
        return ReadInt(json, "it", Int::min(), Int::max());
    throw FormatError("it is neither a number nor text");
}

struct Contents {
    /// Whatever can be used.
    Values values;
    std::vector<std::string> damage;
};

// A fault in the file as a whole leaves no values and one description. A fault in a single entry
// costs that entry alone.
Contents Load(const fs::path& path) {
    Contents contents;
    Json stored = Json::object();
    try {
        // A missing file leaves the empty object in place and is not damage.
        if (fs::exists(path))
            stored = ParseJson(ReadWhole(path));
        if (!stored.is_object())
            throw FormatError("it is not a JSON object");
    } catch (const std::runtime_error& error) {
        // File system errors arrive here too, since they derive from runtime_error, so a file that
        // cannot be opened is reported like one that cannot be parsed.
        contents.damage.push_back(error.what());
        return contents;
    }
    for (const auto& [key, value] : stored.items()) {
        try {
            contents.values.emplace(key, ReadValue(value));
        } catch (const FormatError& error) {
            contents.damage.push_back('"' + key.substr(0, kLongestKeyShown) +
                                      "\": " + error.what());
        }
    }
    return contents;
}

std::string Serialise(const Values& values) {
    Json stored = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    // By default dump throws on text that is not valid UTF-8, and Flush does not catch that error.
    // Here the bad bytes are replaced and the rest is saved.
    return stored.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

PreferenceFile::PreferenceFile(fs::path path) : path(std::move(path)) {
    values = ReadFile();
}

Values PreferenceFile::ReadFile() {
    Contents contents = Load(path);
    // Remembers the new list and compares it with the previous one. Every attempt to save reads
    // the file again, and the same faults should not be noted each time.
    if (std::exchange(damageInFile, contents.damage) != contents.damage) {
        for (const std::string& description : contents.damage)
            NoteDamage(description);
    }
    return std::move(contents.values);
}

const PreferenceStore::Value* PreferenceFile::Find(const std::string& key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void PreferenceFile::Set(const std::string& key, Value value) {
    values[key] = std::move(value);
    MarkChanged(key);
}

void PreferenceFile::Delete(const std::string& key) {
    // Deleting a key that is not held starts no write.
    if (values.erase(key) > 0)
        MarkChanged(key);
}

void PreferenceFile::DeleteAll() {
    // Every old key has to be marked, or MergeWithFile would bring its value back from the file.
    for (const auto& entry : std::exchange(values, {}))
        MarkChanged(entry.first);
}

void PreferenceFile::MarkChanged(const std::string& key) {
    changedKeys.insert(key);
    ScheduleFlush();
}

void PreferenceFile::ScheduleFlush() {
    // A countdown under way is left alone. Changes at 0, 0.2 and 0.4 s share the write at about
    // 0.5 s, a steady stream of them cannot put it off, and a change after a failed save does not
    // cut the retry delay short.
    if (!secondsToFlush)
        secondsToFlush = kFlushDelaySeconds;
}

void PreferenceFile::Update(float seconds) {
    if (secondsToFlush && (*secondsToFlush -= seconds) <= 0)
        Flush();
}

void PreferenceFile::Flush() {
    if (!secondsToFlush)
        return;
    ReportDamage();
    try {
        // The link is followed first, because renaming onto it would replace the link itself and
        // leave its target as it was.
        AtomicWrite(FollowLinks(path), [this] {
            // The file is read inside the callback, and so under the lock, to keep another locked
            // save from slipping in between the read and the write and being lost.
            const Values merged = MergeWithFile();
            // The file may have been damaged since it was last read.
            ReportDamage();
            // Still set if ReportDamage could not make its copy. Should it fail again here, the
            // exception abandons the save before the rename, and the damaged file stays.
            if (mustKeepOriginal)
                KeepOriginal();
            return Serialise(merged);
        });
        // Reached only once the new file is in place. The old damage is forgotten too, so that the
        // same fault turning up later is noted afresh.
        changedKeys.clear();
        damageInFile.clear();
        secondsToFlush.reset();
    } catch (const std::system_error& error) {
        LogError("Cannot save " + path.string() + ": " + error.what());
        secondsToFlush = kRetrySeconds;
    }
}

Values PreferenceFile::MergeWithFile() {
    Values merged = ReadFile();
    for (const std::string& key : changedKeys)
        merged.erase(key);
    // An insert does not overwrite, so the file wins for keys not changed here. With a=1, b=2 in
    // the file and a=5, b=0 in memory, of which only a was changed, the result is a=5, b=2. A
    // deleted key is in neither map by now.
    merged.insert(values.begin(), values.end());
    return merged;
}

void PreferenceFile::NoteDamage(const std::string& description) {
    unreportedDamage.push_back(description);
    mustKeepOriginal = true;
}

void PreferenceFile::ReportDamage() {
    if (unreportedDamage.empty())
        return;
    std::string message = path.string() + " is damaged: ";
    for (std::size_t i = 0; i < std::min(unreportedDamage.size(), kMostDamageListed); ++i)
        message += unreportedDamage[i] + "; ";
    // Seven faults are logged as the first five and "2 more faults".
    if (unreportedDamage.size() > kMostDamageListed)
        message += std::to_string(unreportedDamage.size() - kMostDamageListed) + " more faults; ";
    message += "what was bad is replaced";
    unreportedDamage.clear();

    try {
        message += ", and the original is kept as " + KeepOriginal().filename().string();
    } catch (const std::system_error&) {
        // The flush tries again, and says what is in the way.
    }
    LogError(message);
    ScheduleFlush();
}

fs::path PreferenceFile::KeepOriginal() {
    fs::path copy = path.string() + ".bad";
    // The names tried are .bad, .bad.2, .bad.3 and so on. The status of the link itself is asked
    // for, because a link that leads nowhere would otherwise look like a free name.
    for (int number = 2; fs::exists(fs::symlink_status(copy)); ++number)
        copy = path.string() + ".bad." + std::to_string(number);

    const fs::path original = FollowLinks(path);
    std::error_code notCopied;
    fs::copy_file(original, copy, notCopied);
    // If there is no original, there is nothing to keep, and the failed copy does not matter.
    if (notCopied && fs::exists(fs::symlink_status(original))) {
        // Half a copy is none. One that the other program has just made is not ours to remove.
        if (notCopied != std::errc::file_exists)
            fs::remove(copy);
        // What can be read may be all the progress there is. Anything else can be moved aside.
        if (IsReadable(original))
            throw std::system_error(notCopied, "copy");
        // A rename needs no right to read the file, so it can work where the copy did not.
        fs::rename(original, copy);
    }
    // Cleared only after a copy or a move, or when there was nothing to keep; an exception above
    // leaves it set, and the next save has to try again.
    mustKeepOriginal = false;
    return copy;
}

} // namespace carousel
