#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace carousel {

using Json = nlohmann::json;

/// Data that parses but makes no sense, or does not parse at all. The message says which.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `FormatError`.
Json ParseJson(std::string_view text);

/// A number that must be whole and within bounds. Throws a `FormatError` that names `what`.
int ReadInt(const Json& value, std::string_view what, int min, int max);
float ReadFloat(const Json& value, std::string_view what, float min, float max);

// Compact JSON text. Records add their own overloads.

std::string ToJson(int value);
/// The shortest decimal that reads back as the same float, always with a point: 1.2 and 3.0.
std::string ToJson(float value);

template <class Range>
std::string ToJsonArray(const Range& elements) {
    std::string text = "[";
    for (const auto& element : elements) {
        if (text.size() > 1)
            text += ',';
        text += ToJson(element);
    }
    return text + ']';
}

} // namespace carousel
