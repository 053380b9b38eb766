#pragma once

#include "engine/table_view.h"
#include "net/records.h"
#include "widgets/app_layer.h"

// The other-apps popup: a table of icons, names and descriptions, in which a tap opens the app's address. It is built
// once from the list that `networkTool` holds, and its host adds the close button.
class LibraryLayer : public AppLayer<LibraryLayer>, private engine::TableSource {
public:
    bool init() override;

private:
    int countRows() override;
    Size rowSize() override;
    Handle<engine::TableCell> cellForRow(engine::TableView& table, int row) override;
    void cellTouched(engine::TableCell& cell) override;

    Size panelSize;
    std::vector<std::string> appIconUrls;
    std::vector<std::string> appIconNames;
    TextMaps appEntries;
};
