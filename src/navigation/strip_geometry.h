#pragma once

#include "engine/geometry.h"

// The arithmetic of the chapter strip. A row x is the position of the row of items inside the clipping window; the
// indexes that come out are not bounded.
struct StripGeometry {
    explicit StripGeometry(engine::Size window);

    // Where an item's centre stands inside the row.
    float itemX(int index) const;
    // The row x that puts an item under the marker, and the way back.
    int restingX(int index) const;
    int indexAtRest(float rowX) const;

    bool isTap(float startX, float endX) const;
    // Whether a tap at that window x falls on or just beside the marker.
    bool inSelectZone(float x) const;
    int tappedIndex(float x, float rowX) const;
    // The item on which a row that was let go at `rowX` settles.
    int swipedIndex(float rowX) const;

    int itemSpacing;
    int itemOffset;
    // The marker's place inside the clipping window.
    engine::Vec2 stripRefPoint;
    float height;
    float tapThreshold;
};
