/*
 * Moves values between reactive properties and the preference store. A bind method loads the
 * stored value or the default into the property, then subscribes a setter that passes later
 * changes to `Change`. Typed reads go through `Find`, which drops an entry of the wrong type.
 * Lists are repaired entry by entry, while other unusable values give way to their default as a
 * whole.
 */
#include "core/data/SaveBinders.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace carousel {

void SaveBinders::BindIntRP(DisposableGroup& disposables, ReactiveProperty<int>& property,
                            const std::string& prefKey, int noKeyValue, bool saveOnChange,
                            Bounds valid) {
    // Loading comes before subscribing, so the value that the property held until now cannot be
    // written over the stored one.
    property.Set(GetIntFromPrefs(prefKey, noKeyValue, valid));
    WriteBack(disposables, property, prefKey, saveOnChange, &SaveBinders::SetIntToPrefs);
}

void SaveBinders::BindBoolRP(DisposableGroup& disposables, ReactiveProperty<bool>& property,
                             const std::string& prefKey, bool noKeyValue, bool saveOnChange) {
    property.Set(GetBoolFromPrefs(prefKey, noKeyValue));
    WriteBack(disposables, property, prefKey, saveOnChange, &SaveBinders::SetBoolToPrefs);
}

void SaveBinders::BindFloatRP(DisposableGroup& disposables, ReactiveProperty<float>& property,
                              const std::string& prefKey, float noKeyValue, bool saveOnChange) {
    property.Set(GetFloatFromPrefs(prefKey, noKeyValue));
    WriteBack(disposables, property, prefKey, saveOnChange, &SaveBinders::SetFloatToPrefs);
}

void SaveBinders::BindStringRP(DisposableGroup& disposables,
                               ReactiveProperty<std::string>& property, const std::string& prefKey,
                               const std::string& noKeyValue, bool saveOnChange) {
    property.Set(GetStringFromPrefs(prefKey, noKeyValue));
    WriteBack(disposables, property, prefKey, saveOnChange, &SaveBinders::SetStringToPrefs);
}

void SaveBinders::BindDateTimeRP(DisposableGroup& disposables, ReactiveProperty<DateTime>& property,
                                 const std::string& prefKey, DateTime noKeyValue,
                                 bool saveOnChange) {
    property.Set(GetDateTimeFromPrefs(prefKey, noKeyValue));
    WriteBack(disposables, property, prefKey, saveOnChange, &SaveBinders::SetDateTimeToPrefs);
}

void SaveBinders::Change(const std::string& prefKey, PreferenceStore::Value value) {
    // The comparison covers the type as well as the value, so an entry of another type is replaced
    // even if it looks alike.
    if (const PreferenceStore::Value* stored = store.Find(prefKey); !stored || *stored != value)
        store.Set(prefKey, std::move(value));
}

template <class T>
const T* SaveBinders::Find(const std::string& prefKey, const char* typeName) {
    const PreferenceStore::Value* stored = store.Find(prefKey);
    // `std::get_if` accepts a null pointer and returns null, so an absent key and a wrong type
    // look the same here. Only the second is damage, hence the check of `stored` below.
    const T* value = std::get_if<T>(stored);
    if (stored && !value)
        Discard(prefKey, std::string("it is not ") + typeName);
    return value;
}

int SaveBinders::GetIntFromPrefs(const std::string& prefKey, int noKeyValue, Bounds valid) {
    const int* stored = Find<int>(prefKey, "a whole number");
    if (!stored)
        return noKeyValue;
    // Both bounds are inclusive: with `kNotNegative`, 0 is kept and -1 is discarded. The default
    // itself is not checked.
    if (*stored >= valid.min && *stored <= valid.max)
        return *stored;
    // The number is turned into text before `Discard` deletes the entry; `stored` must not be read
    // after that.
    Discard(prefKey, ToJson(*stored) + " is out of range");
    return noKeyValue;
}

bool SaveBinders::GetBoolFromPrefs(const std::string& prefKey, bool noKeyValue) {
    // Booleans are stored as integers, 0 or 1, and any other number reads as true.
    return GetIntFromPrefs(prefKey, noKeyValue) != 0;
}

float SaveBinders::GetFloatFromPrefs(const std::string& prefKey, float noKeyValue) {
    const float* stored = Find<float>(prefKey, "a decimal number");
    return stored ? *stored : noKeyValue;
}

std::string SaveBinders::GetStringFromPrefs(const std::string& prefKey,
                                            const std::string& noKeyValue) {
    const std::string* stored = Find<std::string>(prefKey, "text");
    return stored ? *stored : noKeyValue;
}

DateTime SaveBinders::GetDateTimeFromPrefs(const std::string& prefKey, DateTime noKeyValue) {
    // Dates are stored as the decimal text of their binary form. "-1" marks an absent key, so a
    // stored "-1" also yields the default.
    const std::string text = GetStringFromPrefs(prefKey, "-1");
    if (text == "-1")
        return noKeyValue;

    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // The whole text has to be a number. For "12x" parsing succeeds but stops at the x, so `end`
    // falls short and the entry is discarded, as are empty text and numbers too big for 64 bits.
    if (error == std::errc() && end == text.data() + text.size())
        return DateTime::FromBinary(packed);
    Discard(prefKey, "it is not a date");
    return noKeyValue;
}

bool SaveBinders::ReadElements(const std::string& prefKey, Bounds length,
                               const std::function<void(const Json&)>& read,
                               const std::function<void()>& substitute) {
    const std::string* text = Find<std::string>(prefKey, "text");
    if (!text)
        return false;

    Json list;
    // A fault in the list as a whole, such as bad JSON or a length out of bounds, discards the
    // key, and the caller falls back to its default. An empty list counts as found if the minimum
    // length is 0.
    try {
        list = ParseJson(*text);
        if (!list.is_array())
            throw FormatError("it is not a list");
        ReadInt(list.size(), "its length", length.min, length.max);
    } catch (const FormatError& error) {
        Discard(prefKey, error.what());
        return false;
    }

    for (std::size_t i = 0; i < list.size(); ++i) {
        // A bad entry costs only itself. `read` must throw before it stores anything, because
        // `substitute` then adds the one element for that place. If entry 1 of three is rejected,
        // entries 0 and 2 keep their positions.
        try {
            read(list[i]);
        } catch (const FormatError& error) {
            NoteDamage(prefKey, "in entry " + std::to_string(i) + ", " + error.what());
            substitute();
        }
    }
    return true;
}

void SaveBinders::ReadObject(const std::string& prefKey,
                             const std::function<void(const Json&)>& read) {
    const std::string* text = Find<std::string>(prefKey, "text");
    if (!text)
        return;
    try {
        read(ParseJson(*text));
    } catch (const FormatError&) {
        // Unlike the other reads, this one only logs the failure: it neither notes damage nor
        // deletes the key. The caller's default survives because it is assigned only after parsing
        // has succeeded.
        LogError("[DataManager]: couldn't get correct data for serializable from key \"" + prefKey +
                 '"');
    }
}

void SaveBinders::NoteDamage(const std::string& prefKey, const std::string& reason) {
    // Gives a note such as "Money": it is not a whole number, with the key in quotes.
    store.NoteDamage('"' + prefKey + "\": " + reason);
}

void SaveBinders::Discard(const std::string& prefKey, const std::string& reason) {
    NoteDamage(prefKey, reason);
    // With the key gone, the next read finds it absent and takes the default without noting the
    // damage again.
    store.Delete(prefKey);
}

} // namespace carousel
