/*
 * Lays out one tile per record of the selected character and opens the reader on the tile that a
 * touch ends on. The position of a tile in gridTiles is its chapter number, which is how
 * touchEnded() gets from a hit to a chapter. Both the selection and the first-line flags are set
 * before the loading scene is created.
 */
#include "navigation/characters_layer.h"

#include "navigation/reading.h"
#include "widgets/loading.h"
#include "widgets/popups.h"

#include <cmath>

namespace {

constexpr int tilesInRow = 4;
constexpr float columnSpacing = 225;
constexpr float leftMargin = 20;

// Tile 5 falls in column 1 of row 1: in a window of 1344 by 750 that gives x 476, cut down from
// 476.88, and y 262.5.
Vec2 tilePlace(int number) {
    const int column = number % tilesInRow;
    const int row = number / tilesInRow;
    const Size window = windowSize();
    return {std::trunc(columnSpacing * (column + 1) + 0.02f * window.width), (0.55f - 0.2f * row) * window.height};
}

// A tile answers where it is drawn, and in a box of the window that starts at its position on the panel.
bool isHit(const Sprite& tile, Vec2 location) {
    const Rect reach = Rect::between(tile.position - Vec2{leftMargin, 0}, tile.position + tile.size().at(1, 1));
    return reach.encloses(location) || tile.boxInWindow().encloses(location);
}

} // namespace

bool CharactersLayer::init() {
    Sprite& panel = *addLargePanel(*this);
    const int records = selectedChapterCounts().records;
    for (int number = 0; number < records; ++number) {
        Sprite* tile = addSprite(panel, commonArt("share_code.png"), tilePlace(number), 10);
        // The caption counts from 1 but the chapter from 0, so the tile marked "1" opens chapter
        // 0.
        addLabel(*tile, std::to_string(number + 1), systemFont(60, "Helvetica"), tile->size().at(0.5f, 0.3f), 10,
                 engine::white);
        gridTiles.push_back(tile);
    }
    listenToTouches(Swallow::No);
    return true;
}

void CharactersLayer::touchEnded(const Touch& touch) {
    for (int number = 0; number < std::ssize(gridTiles); ++number) {
        if (!isHit(*gridTiles[number], touch.location)) continue;
        currentSelectChapter = number;
        startAtFirstLine();
        director().replaceScene(Loading::createScene(), engine::slideInFromRight(1));
    }
}
