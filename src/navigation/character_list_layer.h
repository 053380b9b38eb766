#pragma once

#include "engine/table_view.h"
#include "widgets/app_layer.h"

// The chooser's column of heads, with the selected character's title picture and chapter strip. It shows four
// characters at most.
class CharacterListLayer : public AppLayer<CharacterListLayer>, private engine::TableSource {
public:
    bool init() override;

private:
    void addTitle();
    void createMenu();

    int countRows() override { return rowCount; }
    Size rowSize() override;
    Handle<engine::TableCell> cellForRow(engine::TableView& table, int row) override;
    void cellTouched(engine::TableCell& cell) override;
    Handle<engine::TableCell> makeCell(const std::string& headPicture);

    Sprite* titleSprite = nullptr;
    int rowCount = 0;
    std::vector<Sprite*> selectionBoxes;
};
