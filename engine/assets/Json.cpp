/*
 * Parses JSON, reads bounded numbers from it and writes numbers as text, turning bad input into a
 * `FormatError`. A cheap scan limits the nesting before the library builds anything.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace carousel {

namespace {

/// No file of ours comes near this, and each level of nesting costs a hundred times its one byte.
constexpr int kDeepestNesting = 32;

// Tracks only quotes and brackets in one pass, and stops once the limit is passed: 32 open
// brackets are accepted, 33 are not. Brackets inside a string do not count.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char letter = text[i];
        // The letter after a backslash is skipped, so an escaped quote does not end the string.
        if (letter == '\\')
            ++i;
        else if (letter == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > kDeepestNesting;
}

} // namespace

Json ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text))
        throw FormatError("it is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the input, which may be anything and of any length.
        throw FormatError("it is not JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const Json::out_of_range&) {
        throw FormatError("it holds a number that is too large");
    }
}

int ReadInt(const Json& value, std::string_view what, int min, int max) {
    // The bounds are compared as doubles before narrowing, since 4294967297 cut to 32 bits would
    // be 1 and could pass. A value written as 3.0 is refused, as it is stored as a floating-point
    // number.
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
        throw FormatError(std::string(what) + " is not a whole number from " + ToJson(min) +
                          " to " + ToJson(max));
    }
    return value.get<int>();
}

float ReadFloat(const Json& value, std::string_view what, float min, float max) {
    if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
        throw FormatError(std::string(what) + " is not a number from " + ToJson(min) + " to " +
                          ToJson(max));
    }
    return value.get<float>();
}

std::string ToJson(int value) {
    return std::to_string(value);
}

std::string ToJson(float value) {
    char digits[64];
    // Fixed notation keeps exponents out, and even the longest float, about 50 characters, fits.
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr;
    const std::string text(digits, end);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

} // namespace carousel
