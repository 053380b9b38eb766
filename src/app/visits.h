#pragma once

#include "engine/store.h"

#include <limits>

// Adds one to a stored counter of visits, without a flush.
inline void countVisit(const std::string& counterKey) {
    const int earlier = engine::store().getInt(counterKey);
    if (earlier < std::numeric_limits<int>::max()) engine::store().setInt(counterKey, earlier + 1);
}
