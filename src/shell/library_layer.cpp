/*
 * Shows a popup table of other apps from the list in networkTool. init reads that list before it
 * creates the table, because the table's callbacks index into appEntries and appIconNames, which
 * are filled in step. The table asks for the row count, the row size and the cells, and cellForRow
 * refills a spare cell where it gets one. A touched cell leads back through its row number to the
 * address to open.
 */
#include "shell/library_layer.h"

#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "resources/file_names.h"
#include "shell/picture_fetching_layer.h"
#include "widgets/custom_table_view_cell.h"

namespace {

constexpr int tagIcon = 111;
constexpr int tagName = 222;
constexpr int tagDescription = 332;
// May equal tagName, since this one marks a child of the panel and the other a child of a cell.
constexpr int tagEmptyNotice = 222;

Handle<engine::TableCell> newCell(const std::string& icon) {
    auto cell = make<CustomTableViewCell>();
    cell->add(make<Sprite>(icon), 0, tagIcon);
    cell->add(make<Label>("", fileFont(G_popup_content_fonts, 40)), 12, tagName)->color = accentColor;
    cell->add(make<Label>("", fileFont(G_popup_content_fonts, 35)), 12, tagDescription)->color = accentColor;
    for (const auto& piece : cell->children())
        piece->anchor = lowerLeft;
    return cell;
}

} // namespace

bool LibraryLayer::init() {
    addScaledBackdrop(*this, 9);
    Sprite& panel = *addLargePanel(*this);
    panelSize = panel.size();
    addCentredLabel(panel, "Library", popupTitleFont(), 0.95f * panelSize.width, panelSize.at(0.5f, 0.9f), 12);

    appEntries = networkTool->libraryApps;
    for (const TextMap& app : appEntries) {
        appIconUrls.push_back(textOf(app, "icon"));
        appIconNames.push_back(fileNameOf(appIconUrls.back()));
    }

    // TableSource is a private base, so the conversion has to be made here, inside the class; make
    // could not do it.
    engine::TableSource& source = *this;
    const Size tableSize{panelSize.width, 0.7f * panelSize.height};
    Node* table = panel.add(make<engine::TableView>(source, tableSize, Swallow::Yes), 21);
    // Both offsets are shares of the height: a panel 1000 high puts the table at x 200, y 50.
    table->position = Vec2{0.2f, 0.05f} * panelSize.height;

    if (appIconNames.empty()) {
        Label* notice = addCentredLabel(panel, "Nor more library", popupContentFont(), 0.8f * panelSize.width,
                                        panelSize.at(0.5f, 0.5f), 22);
        notice->tag = tagEmptyNotice;
    }
    return true;
}

int LibraryLayer::countRows() {
    return static_cast<int>(appIconNames.size());
}

Size LibraryLayer::rowSize() {
    // The table takes 0.7 of the panel's height, so 0.7 / 0.25 = 2.8 rows fit on a phone and 0.7 /
    // 0.2 = 3.5 on a tablet.
    return {0.8f * panelSize.width, phoneOrTablet(0.25f, 0.2f) * panelSize.height};
}

Handle<engine::TableCell> LibraryLayer::cellForRow(engine::TableView& table, int row) {
    const std::string icon = newsPicture(appIconNames[row]);
    Handle<engine::TableCell> cell = table.takeSpareCell();
    if (cell) {
        cell->child<Sprite>(tagIcon)->setPicture(icon);
        logInfo("!!fasdfad");
    } else {
        cell = newCell(icon);
    }

    // Without an icon to go by, the two texts would fall on one another.
    const float iconHeight = cell->child(tagIcon)->size().height;
    const float height = iconHeight > 0 ? iconHeight : 0.8f * rowSize().height;
    // Both texts are written for spare cells too, which were filled for another row. An icon 100
    // high puts the name at 65 and the description at 25.
    const auto write = [&](int labelTag, const char* field, float level) {
        Label& label = *cell->child<Label>(labelTag);
        label.text = textOf(appEntries[row], field);
        label.position = {0.12f * panelSize.width, level * height};
    };
    write(tagName, "name", 0.65f);
    write(tagDescription, "description", 0.25f);
    return cell;
}

void LibraryLayer::cellTouched(engine::TableCell& cell) {
    logInfo("cell touched at index: ", cell.row());
    equipmentTool->openURl(textOf(appEntries[cell.row()], "url"));
}
