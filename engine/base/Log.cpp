/*
 * Passes each message to one replaceable sink, which writes to standard error until `SetLogSink`
 * swaps it. The sink gets the raw message and level, and calls `FormatLogEntry` itself if it wants
 * the prefix.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace carousel {
namespace {

LogSink currentSink = [](LogLevel level, std::string_view message) {
    std::fputs((FormatLogEntry(level, message) + '\n').c_str(), stderr);
};

} // namespace

// The sink must not be empty, because calling an empty `std::function` throws.
LogSink SetLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

std::string FormatLogEntry(LogLevel level, std::string_view message) {
    // Indexed by the value of `LogLevel`, so the order must match the enum: `Warning` is 1 and
    // gives "warning: ".
    constexpr const char* kPrefixes[] = {"info: ", "warning: ", "error: "};
    std::string line = kPrefixes[static_cast<int>(level)];
    for (const char letter : message) {
        if (letter == '\n')
            line += "\\n";
        else
            line += letter;
    }
    return line;
}

void LogInfo(std::string_view message) {
    currentSink(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    currentSink(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    currentSink(LogLevel::Error, message);
}

} // namespace carousel
