/*
 * Builds the chooser and keeps its parts in step with currentSelectCharacter, which holds the
 * selection outside the layer. Opening it first brings that index into range, then adds the table
 * of heads, the title picture and the chapter strip, which are all chosen by it. Touching a head
 * changes the index and then refreshes the title, the boxes and the strip.
 */
#include "navigation/character_list_layer.h"

#include "navigation/chapter_numbering.h"
#include "navigation/character_menu_list.h"
#include "net/network_tool.h"
#include "widgets/custom_table_view_cell.h"

#include <algorithm>
#include <array>

namespace {

constexpr int tagStrip = 88;
constexpr int tagSelectionBox = 456;
constexpr int tagHead = 789;
constexpr int tagPanel = 999;

constexpr std::array rolePicNames{"role_renzo_kagami.png", "role_shion_aoyagi.png", "role_itsuki.png",
                                  "role_takuro_mizuse.png"};
constexpr std::array titlePicNames{"choose_role_renzo.png", "choose_role_shion.png", "choose_role_itsuki.png",
                                   "choose_role_takuro.png"};

// Both layouts scale the one set of character pictures.
std::string characterArt(const std::string& name) {
    return resource(SYSTEM_LANGUAGE + "ui/" + name);
}

} // namespace

bool CharacterListLayer::init() {
    // Rows index the picture arrays directly, so there may be no more rows than pictures: six
    // characters in the data still give four rows.
    rowCount = std::clamp<int>(networkTool->getUpdataUser_Characters_len(), 0, rolePicNames.size());
    // A saved place can name a character whom the data no longer holds.
    if (currentSelectCharacter < 0 || currentSelectCharacter >= rowCount) currentSelectCharacter = 0;

    Sprite* background = addSprite(*this, resource(SYSTEM_COMMON + "ui/home_bg.jpg"), at(1, 1), {1, 1}, 0);
    if (isTablet()) background->setScale(2.2f);

    Sprite* panel = addSprite(*this, commonArt("chaptere_bg.png"), {0, 0}, lowerLeft, 11);
    panel->tag = tagPanel;
    const Size viewSize{panel->size().width, windowSize().height};
    // The layer is the table's own source of rows, which is why rowCount is settled before the
    // table is made.
    engine::TableSource& source = *this;
    add(make<engine::TableView>(source, viewSize, Swallow::No), 21)->position = {5, -15};

    addTitle();
    createMenu();
    return true;
}

void CharacterListLayer::addTitle() {
    titleSprite = addSprite(*this, characterArt(titlePicNames[currentSelectCharacter]), at(0.5f, 1), upperCentre, 0);
    titleSprite->setScale(phoneOrTablet(1.26f, 2.0f));
    if (!isTablet()) titleSprite->position.y += 0.2f * titleSprite->size().height;
    // With no characters the index is 0 and a picture is still loaded, but it stays hidden.
    titleSprite->visible = rowCount > 0;
}

// The length must be stored first: CharacterMenuList reads it when it counts its items, and would
// otherwise cut them to the previous character's number.
void CharacterListLayer::createMenu() {
    currentSelectChapterLength = selectedChapterCounts().records;
    add(CharacterMenuList::create(), 10, tagStrip);
}

Size CharacterListLayer::rowSize() {
    const Vec2 extent = phoneOrTablet(at(190.0f / 1344, 182.0f / 750), at(200.0f / 1344, 185.0f / 750));
    return {extent.x, extent.y + 6};
}

// A spare cell still carries the picture and box of the row it last served, so both are set again.
// The box is set after the branch because a new cell needs it too.
Handle<engine::TableCell> CharacterListLayer::cellForRow(engine::TableView& table, int row) {
    const std::string headPicture = characterArt(rolePicNames[row]);
    auto cell = table.takeSpareCell();
    if (cell) {
        cell->child<Sprite>(tagHead)->setPicture(headPicture);
    } else {
        cell = makeCell(headPicture);
    }
    cell->child(tagSelectionBox)->visible = row == currentSelectCharacter;
    return cell;
}

Handle<engine::TableCell> CharacterListLayer::makeCell(const std::string& headPicture) {
    auto cell = make<CustomTableViewCell>();
    Sprite* head = addSprite(*cell, headPicture, phoneOrTablet(Vec2{94, 94}, Vec2{180, 175}));
    head->tag = tagHead;
    head->setScale(phoneOrTablet(0.57f, 1.0f));

    Sprite* box = addSprite(*cell, resource(SYSTEM_COMMON + "ui_pad/choose_chapter_box.png"), {0, 0}, lowerLeft, 0);
    box->tag = tagSelectionBox;
    box->setScale(phoneOrTablet(0.54f, 1.0f));
    // Added once for each cell made, not for each row shown, since a reused cell keeps its box.
    // The pointers do not own the boxes.
    selectionBoxes.push_back(box);
    return cell;
}

// The index is set first, as the title and the new strip are chosen by it. All boxes are hidden
// before the touched one is shown, so there is no need to know which was lit. The old strip goes
// before the new one is added under the same tag.
void CharacterListLayer::cellTouched(engine::TableCell& cell) {
    logInfo("cell touched at index: ", cell.row());
    currentSelectCharacter = cell.row();
    titleSprite->setPicture(characterArt(titlePicNames[currentSelectCharacter]));
    for (Sprite* box : selectionBoxes)
        box->visible = false;
    cell.child(tagSelectionBox)->visible = true;
    removeChild(tagStrip);
    createMenu();
}
