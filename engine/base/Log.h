#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace carousel {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log somewhere other than standard error, and returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

/// An entry as it stands on standard error: its level first, and always on one line.
std::string FormatLogEntry(LogLevel level, std::string_view message);

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// An error that the game cannot go on after. It ends the program with its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs one of the game's callbacks. Any other error ends that callback and not the frame.
template <class Step>
void RunLogged(Step&& step) {
    try {
        step();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

} // namespace carousel
