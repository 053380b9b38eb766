#pragma once

#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning };

// Warnings always reach standard error; the rest only when this is on.
void setVerboseLog(bool verbose);
bool isLogged(LogLevel level);
void writeLogLine(LogLevel level, const std::string& line);

template <class... Pieces>
void logAt(LogLevel level, const Pieces&... pieces) {
    if (!isLogged(level)) return;
    std::ostringstream line;
    (line << ... << pieces);
    writeLogLine(level, line.str());
}

// Both write their pieces one after the other as one line: logInfo("response code: ", code).
template <class... Pieces>
void logInfo(const Pieces&... pieces) {
    logAt(LogLevel::Info, pieces...);
}

template <class... Pieces>
void logWarning(const Pieces&... pieces) {
    logAt(LogLevel::Warning, pieces...);
}

} // namespace engine
