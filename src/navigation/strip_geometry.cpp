#include "navigation/strip_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the row may be dragged to the right before it settles on the previous item.
constexpr float swipeAllowance = 130;
// A row that stands this fraction of a spacing short of an item counts as resting on it.
constexpr float restAllowance = 0.1f;

// The index in the slot that lies so many spacings along the row. The limit keeps a wild touch within an int.
int indexAt(float spacings) {
    return static_cast<int>(std::clamp(spacings, -1e6f, 1e6f)) - 1;
}

} // namespace

StripGeometry::StripGeometry(engine::Size window)
    : itemSpacing(static_cast<int>(250.0f / 1344 * window.width)),
      itemOffset(static_cast<int>(125.0f / 1344 * window.width)), stripRefPoint(window.at(0.4f, 0.05f)),
      height(100.0f / 750 * window.height), tapThreshold(5.0f / 1344 * window.width) {}

float StripGeometry::itemX(int index) const {
    return static_cast<float>(itemSpacing * index + itemOffset);
}

int StripGeometry::restingX(int index) const {
    return static_cast<int>(stripRefPoint.x - (index + 1) * itemSpacing + itemOffset);
}

int StripGeometry::indexAtRest(float rowX) const {
    return indexAt((stripRefPoint.x - rowX + itemOffset) / itemSpacing + restAllowance);
}

bool StripGeometry::isTap(float startX, float endX) const {
    return std::abs(endX - startX) < tapThreshold;
}

bool StripGeometry::inSelectZone(float x) const {
    return x > stripRefPoint.x && x < stripRefPoint.x + 3 * itemOffset;
}

int StripGeometry::tappedIndex(float x, float rowX) const {
    return indexAt((x - rowX + itemOffset) / itemSpacing);
}

int StripGeometry::swipedIndex(float rowX) const {
    return indexAt((stripRefPoint.x - rowX + itemOffset + swipeAllowance) / itemSpacing);
}
