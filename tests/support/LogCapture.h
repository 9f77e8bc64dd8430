/*
 * Installs itself as the log's sink and keeps each entry as a formatted line, which can then be
 * picked out by prefix. The sink it replaced comes back when it is destroyed, so captures that
 * overlap must end in reverse order.
 */
#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace carousel {

/// Collects the log, as it would stand on standard error, for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous(SetLogSink([this](LogLevel level, std::string_view message) {
              lines.push_back(FormatLogEntry(level, message));
          })) {}
    // The sink holds `this`, and a copy would put the previous sink back a second time.
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { SetLogSink(std::move(previous)); }

    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        std::ranges::copy_if(lines, std::back_inserter(found),
                             [&](const std::string& line) { return line.starts_with(prefix); });
        return found;
    }

    int Count(std::string_view prefix) const { return static_cast<int>(Starting(prefix).size()); }
    std::vector<std::string> Errors() const { return Starting("error: "); }

    // Declared before `previous`, whose initialiser installs the sink, so the list exists before
    // an entry can arrive.
    std::vector<std::string> lines;

private:
    LogSink previous;
};

} // namespace carousel
