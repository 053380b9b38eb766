#pragma once

#include "drive/session.h"

namespace drive {

// Carries out one line of the driver's language, and returns the one line of JSON that answers it.
std::string runCommand(Session& session, const std::string& line);

} // namespace drive
