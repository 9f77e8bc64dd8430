#pragma once

#include "engine/assets/Json.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/devices/PreferenceStore.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"

#include <limits>
#include <optional>

namespace carousel {

/// The base of whatever keeps player data. It binds a reactive value to a preference key: read
/// once, and written back on every change for as long as the given group keeps the binding.
///
/// Nothing stored is trusted. A value that cannot be used is noted as damage with the store, and
/// that value alone gives way to its default.
class SaveBinders {
public:
    /// Writes the whole collection, changed or not, and flushes. This is how changes inside an
    /// element are stored.
    template <class T>
    void SaveCollection(const ReactiveCollection<T>& collection, const std::string& prefKey) {
        store.Set(prefKey, ToJsonArray(collection));
        SaveData();
    }

    void SaveData() { store.Flush(); }
    void ResetData() { store.DeleteAll(); }

    template <class T>
    void SetSerializableToPrefs(const std::string& prefKey, const T& value) {
        SetStringToPrefs(prefKey, ToJson(value));
    }

protected:
    struct Bounds {
        int min;
        int max;
    };
    static constexpr Bounds kAnyInt{std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()};
    static constexpr Bounds kNotNegative{0, kAnyInt.max};

    template <class T>
    struct CollectionFormat {
        Bounds length;
        /// Throws `FormatError`.
        std::function<T(const Json&)> read;
        /// What stands in for an element that `read` rejects, given those before it.
        std::function<T(const std::vector<T>& before)> substitute;
    };

    explicit SaveBinders(PreferenceStore& store) : store(store) {}
    ~SaveBinders() = default;

    void BindIntRP(DisposableGroup& disposables, ReactiveProperty<int>& property,
                   const std::string& prefKey, int noKeyValue, bool saveOnChange,
                   Bounds valid = kAnyInt);
    void BindBoolRP(DisposableGroup& disposables, ReactiveProperty<bool>& property,
                    const std::string& prefKey, bool noKeyValue, bool saveOnChange);
    void BindFloatRP(DisposableGroup& disposables, ReactiveProperty<float>& property,
                     const std::string& prefKey, float noKeyValue, bool saveOnChange);
    void BindStringRP(DisposableGroup& disposables, ReactiveProperty<std::string>& property,
                      const std::string& prefKey, const std::string& noKeyValue, bool saveOnChange);
    void BindDateTimeRP(DisposableGroup& disposables, ReactiveProperty<DateTime>& property,
                        const std::string& prefKey, DateTime noKeyValue, bool saveOnChange);

    /// T has a `ToJson` overload and a static `FromJson` that throws `FormatError`.
    template <class T>
    void BindObjectRP(DisposableGroup& disposables, ReactiveProperty<T>& property,
                      const std::string& prefKey, const T& noKeyValue, bool saveOnChange) {
        property.Set(GetSerializedFromPrefs(prefKey, noKeyValue));
        WriteBack(disposables, property, prefKey, saveOnChange,
                  &SaveBinders::SetSerializableToPrefs<T>);
    }

    /// An absent key stays absent until the collection is first added to, replaced in or saved.
    template <class T>
    void BindRCollection(DisposableGroup& disposables, ReactiveCollection<T>& collection,
                         const std::string& prefKey, const std::vector<T>& noKeyValue,
                         bool saveOnChange, const CollectionFormat<T>& format) {
        std::vector<T> stored;
        bool repaired = false;
        const bool found = ReadElements(
            prefKey, format.length, [&](const Json& json) { stored.push_back(format.read(json)); },
            [&] {
                stored.push_back(format.substitute(stored));
                repaired = true;
            });

        for (int index = 0; const T& element : found ? stored : noKeyValue) {
            if (index < collection.Count())
                collection.Replace(index, element);
            else
                collection.Add(element);
            ++index;
        }

        const auto writeBack = [this, &collection, prefKey, saveOnChange] {
            SetStringToPrefs(prefKey, ToJsonArray(collection));
            if (saveOnChange)
                SaveData();
        };
        collection.Added.Subscribe(disposables, writeBack);
        collection.Replaced.Subscribe(disposables, writeBack);
        if (repaired)
            writeBack();
    }

    int GetIntFromPrefs(const std::string& prefKey, int noKeyValue, Bounds valid = kAnyInt);
    bool GetBoolFromPrefs(const std::string& prefKey, bool noKeyValue);
    float GetFloatFromPrefs(const std::string& prefKey, float noKeyValue);
    std::string GetStringFromPrefs(const std::string& prefKey, const std::string& noKeyValue);
    DateTime GetDateTimeFromPrefs(const std::string& prefKey, DateTime noKeyValue);

    template <class T>
    T GetSerializedFromPrefs(const std::string& prefKey, T noKeyValue) {
        ReadObject(prefKey, [&](const Json& json) { noKeyValue = T::FromJson(json); });
        return noKeyValue;
    }

    void SetIntToPrefs(const std::string& prefKey, int value) { Change(prefKey, value); }
    void SetBoolToPrefs(const std::string& prefKey, bool value) { Change(prefKey, int{value}); }
    void SetFloatToPrefs(const std::string& prefKey, float value) { Change(prefKey, value); }
    void SetStringToPrefs(const std::string& prefKey, const std::string& value) {
        Change(prefKey, value);
    }
    void SetDateTimeToPrefs(const std::string& prefKey, DateTime value) {
        Change(prefKey, std::to_string(value.ToBinary()));
    }

private:
    template <class T, class Setter>
    void WriteBack(DisposableGroup& disposables, ReactiveProperty<T>& property,
                   const std::string& prefKey, bool saveOnChange, Setter set) {
        property.Subscribe(disposables, [this, prefKey, saveOnChange, set](const T& value) {
            (this->*set)(prefKey, value);
            if (saveOnChange)
                SaveData();
        });
    }

    /// Writing back what was just read could undo what another program has saved since.
    void Change(const std::string& prefKey, PreferenceStore::Value value);

    /// Null when the key is absent, or holds another type and has been discarded.
    template <class T>
    const T* Find(const std::string& prefKey, const char* typeName);

    /// Calls `read` for each stored element, and `substitute` after each that it rejects.
    /// False when there is no list to read.
    bool ReadElements(const std::string& prefKey, Bounds length,
                      const std::function<void(const Json&)>& read,
                      const std::function<void()>& substitute);
    void ReadObject(const std::string& prefKey, const std::function<void(const Json&)>& read);
    void NoteDamage(const std::string& prefKey, const std::string& reason);
    void Discard(const std::string& prefKey, const std::string& reason);

    PreferenceStore& store;
};

} // namespace carousel
