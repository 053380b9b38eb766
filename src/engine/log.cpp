#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

bool verboseLog = false;

} // namespace

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

bool isLogged(LogLevel level) {
    return verboseLog || level == LogLevel::Warning;
}

void writeLogLine(LogLevel level, const std::string& line) {
    const std::string whole = (level == LogLevel::Warning ? "warning: " : "") + line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

} // namespace engine
