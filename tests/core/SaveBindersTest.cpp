/*
 * Binds reactive values to an in-memory preference store and checks what binding reads or defaults
 * to, what later changes write, and what reaches the flushed copy. The test class is itself a
 * SaveBinders, so tests call the binding methods directly on prefs. Bindings subscribe through
 * group, so clearing the group ends the write-back.
 */
#include "core/data/SaveBinders.h"

#include "tests/support/FakeDevices.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace carousel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Record {
    static Record FromJson(const Json& json) { return {ReadInt(json, "the record", 0, 99)}; }
    friend std::string ToJson(Record record) { return std::to_string(record.number); }
    friend bool operator==(Record, Record) = default;

    int number = 0;
};

// Kept apart from the test class so that prefs exists before SaveBinders receives it: bases are
// constructed in the order listed, so Fixture must stay first.
struct Fixture : testing::Test {
    LogCapture log;
    MemoryPreferences prefs;
    DisposableGroup group;
};

class SaveBindersTest : public Fixture, public SaveBinders {
protected:
    SaveBindersTest() : SaveBinders(prefs) {}

    void BindNumbers(ReactiveCollection<int>& numbers) {
        BindRCollection<int>(group, numbers, "list", {1, 2, 3}, false,
                             {kNotNegative, [](const Json& json) { return json.get<int>(); }, {}});
    }
};

TEST_F(SaveBindersTest, AValueIsReadOnceAndWrittenBackUntilItsGroupEnds) {
    // "on" holds 7, which reads as true and goes back as 1; "money" is absent, so binding stores
    // its default of 250 at once.
    prefs.values = {{"on", 7}};
    ReactiveProperty<int> money;
    ReactiveProperty<bool> on;
    BindIntRP(group, money, "money", 250, false);
    BindBoolRP(group, on, "on", false, false);
    EXPECT_EQ(prefs.values, (Preferences{{"money", 250}, {"on", 1}}));

    money.Set(5);
    group.Clear();
    money.Set(6);
    EXPECT_EQ(prefs.Int("money"), 5);
    EXPECT_THAT(prefs.flushed, IsEmpty());
}

TEST_F(SaveBindersTest, EveryOtherKindComesBackAsItWasSaved) {
    const DateTime newYear =
        DateTime::Midnight(std::chrono::year(2024) / 1 / 1, DateTime::Kind::Utc);
    prefs.values = {{"date", "-1"}};
    // The second round passes zero or empty defaults, so the expected values can then come only
    // from the store. In the first, the stored date "-1" gives way to the default.
    for (const bool firstRun : {true, false}) {
        ReactiveProperty<float> rate;
        ReactiveProperty<std::string> name;
        ReactiveProperty<DateTime> date;
        ReactiveProperty<Record> record;
        BindFloatRP(group, rate, "rate", firstRun ? 1.5f : 0, true);
        BindStringRP(group, name, "name", firstRun ? "Ada" : "", true);
        BindDateTimeRP(group, date, "date", firstRun ? newYear : DateTime(), true);
        BindObjectRP(group, record, "record", Record{firstRun ? 4 : 0}, true);
        EXPECT_EQ(date.Value(), newYear);
        EXPECT_EQ(prefs.flushed, (Preferences{{"rate", 1.5f},
                                              {"name", "Ada"},
                                              {"date", "5250082658427387904"},
                                              {"record", "4"}}));
    }

    prefs.values["record"] = "";
    EXPECT_EQ(GetSerializedFromPrefs("record", Record{9}), Record{9});
    EXPECT_THAT(log.lines, ElementsAre("error: [DataManager]: couldn't get correct data for "
                                       "serializable from key \"record\""));
    ResetData();
    EXPECT_THAT(prefs.values, IsEmpty());
}

TEST_F(SaveBindersTest, ACollectionIsStoredOnAddAndReplaceButNotOnRemove) {
    ReactiveCollection<int> numbers;
    BindNumbers(numbers);
    // Binding fills the list with 1, 2, 3 but, unlike the properties above, does not store that
    // default.
    EXPECT_THAT(prefs.values, IsEmpty());
    numbers.Add(4);
    numbers.Replace(0, 9);
    // The removal changes only the list in memory; the stored text keeps its 2 until
    // SaveCollection writes the whole list.
    numbers.RemoveAt(1);
    EXPECT_EQ(prefs.String("list"), "[9,2,3,4]");
    SaveCollection(numbers, "list");
    EXPECT_EQ(prefs.flushed, (Preferences{{"list", "[9,3,4]"}}));

    // Stored entries go in by index: 5 and 6 replace the 9 and 3 of [9,3,4], and the surplus 4
    // stays.
    prefs.values["list"] = "[5,6]";
    group.Clear();
    BindNumbers(numbers);
    EXPECT_EQ(ToJsonArray(numbers), "[5,6,4]");
}

} // namespace
} // namespace carousel
