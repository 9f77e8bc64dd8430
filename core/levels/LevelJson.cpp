/*
 * Converts levels to JSON text and back. Writing joins the text by hand, which keeps the members
 * in a fixed order; reading goes through small helpers that look a member up by name, fall back to
 * zero or an empty list when it is absent, and check ranges. LoadBuiltInLevels runs ReadLevel over
 * a whole table. The names used for writing and reading must agree, because a misspelt one would
 * read back as zero without an error.
 */
#include "core/levels/LevelJson.h"

#include <nlohmann/json.hpp>

namespace carousel {
namespace {

constexpr int kLargestCount = 9999;
constexpr float kLongestSeconds = 3600;

const Json* Member(const Json& object, const char* name) {
    // Searching a JSON value that is not an object just finds nothing, so without this check a
    // level stored as, say, a number would read as a blank one.
    if (!object.is_object())
        throw FormatError(std::string("what should hold ") + name + " is not an object");
    const auto member = object.find(name);
    return member == object.end() ? nullptr : &*member;
}

// Only an absent member gives 0. One that is present goes through ReadInt, even when its value is
// null.
int Number(const Json& object, const char* name, int max) {
    const Json* member = Member(object, name);
    return member ? ReadInt(*member, name, 0, max) : 0;
}

float Seconds(const Json& object, const char* name) {
    const Json* member = Member(object, name);
    return member ? ReadFloat(*member, name, 0, kLongestSeconds) : 0;
}

template <class Read>
auto List(const Json& object, const char* name, int longest, Read read) {
    // The element type is whatever read returns; decltype does not run the call.
    std::vector<decltype(read(object))> list;
    if (const Json* member = Member(object, name)) {
        // The limit is inclusive: 63 cells, a full board, pass and 64 throw. It is checked before
        // any element is read.
        if (!member->is_array() || std::ssize(*member) > longest)
            throw FormatError(name + (" is not a list of at most " + ToJson(longest)));
        for (const Json& element : *member)
            list.push_back(read(element));
    }
    return list;
}

OrderValue ReadOrder(const Json& order) {
    return {Number(order, "id", kLargestCount), Number(order, "count", kLargestCount)};
}

// The number is held between 0 and 28 before the cast, so the result is a declared enumerator.
// Cell ids run from 0 to 62.
CellValue ReadCell(const Json& cell) {
    return {Number(cell, "id", kBoardCells - 1),
            static_cast<ConveyorType>(Number(cell, "cT", kConveyorTypeCount - 1))};
}

int ReadTeleport(const Json& id) {
    return ReadInt(id, "a teleport's cell", 0, kBoardCells - 1);
}

} // namespace

std::string ToJson(CellValue cell) {
    return R"({"id":)" + ToJson(cell.id) + R"(,"cT":)" + ToJson(static_cast<int>(cell.cT)) + '}';
}

std::string ToJson(OrderValue order) {
    return R"({"id":)" + ToJson(order.id) + R"(,"count":)" + ToJson(order.count) + '}';
}

std::string ToJson(const Level& level) {
    std::string text;
    // Empty text means that this is the first member, which gets the opening brace; later ones get
    // a comma. Two calls give {"ID":3,"CountTypesItems":4 and the return adds the closing brace.
    // Names go in unescaped, so they must be plain.
    const auto write = [&text](const char* name, const std::string& value) {
        text.append(text.empty() ? "{\"" : ",\"").append(name).append("\":").append(value);
    };
    write("ID", ToJson(level.ID));
    write("CountTypesItems", ToJson(level.CountTypesItems));
    write("WinsCount", ToJson(level.WinsCount));
    write("SpeedMove", ToJson(level.SpeedMove));
    write("TimeBetweenBagCreation", ToJson(level.TimeBetweenBagCreation));
    write("TimerBetweenPassengers", ToJson(level.TimerBetweenPassengers));
    write("PassengersCountClicker", ToJson(level.PassengersCountClicker));
    write("PassengersMaxCountClicker", ToJson(level.PassengersMaxCountClicker));
    write("orders", ToJsonArray(level.orders));
    write("cells", ToJsonArray(level.cells));
    write("portalInId", ToJsonArray(level.portalInId));
    write("portalOutId", ToJsonArray(level.portalOutId));
    return text + '}';
}

// The colour count is an inclusive limit for both colour numbers: with 5 colours, 0 to 5 are
// accepted.
Level ReadLevel(const Json& json, int colourCount) {
    Level level(Number(json, "ID", kHighestLevel));
    level.CountTypesItems = Number(json, "CountTypesItems", colourCount);
    level.WinsCount = Number(json, "WinsCount", kLargestCount);
    level.SpeedMove = Seconds(json, "SpeedMove");
    level.TimeBetweenBagCreation = Seconds(json, "TimeBetweenBagCreation");
    level.TimerBetweenPassengers = Seconds(json, "TimerBetweenPassengers");
    level.PassengersCountClicker = Number(json, "PassengersCountClicker", colourCount);
    level.PassengersMaxCountClicker = Number(json, "PassengersMaxCountClicker", kLargestCount);
    level.orders = List(json, "orders", kLargestCount, ReadOrder);
    level.cells = List(json, "cells", kBoardCells, ReadCell);
    level.portalInId = List(json, "portalInId", kBoardCells, ReadTeleport);
    level.portalOutId = List(json, "portalOutId", kBoardCells, ReadTeleport);
    return level;
}

std::vector<Level> LoadBuiltInLevels(const Assets& assets, int colourCount) {
    std::vector<Level> levels;
    assets.ReadJson("levels.json", [&](const Json& table) {
        if (!table.is_array() || table.empty())
            throw FormatError("it is not a list of levels");
        for (const Json& level : table)
            levels.push_back(ReadLevel(level, colourCount));
        // A level that has nothing but its ID counts as blank. Single blank levels are let through
        // as long as one other is filled.
        if (std::ranges::all_of(levels, &Level::IsBlank))
            throw FormatError("every level in it is blank");
    });
    return levels;
}

} // namespace carousel
