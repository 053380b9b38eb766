#pragma once

namespace drive {

// Gives the app's globals and service objects the values that they had at the first call, so that the app can be
// launched again in the same process.
void restoreGlobals();

} // namespace drive
