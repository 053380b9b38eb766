#pragma once

#include "widgets/app_layer.h"

// A popup with a numbered tile for each record of the selected character; a tile opens the reader. No scene shows it.
class CharactersLayer : public AppLayer<CharactersLayer> {
public:
    bool init() override;

private:
    void touchEnded(const Touch& touch) override;

    // By chapter number.
    std::vector<Sprite*> gridTiles;
};
