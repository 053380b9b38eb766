/*
 * Builds a panel with a figure, a message and one button; these are children of the panel, so they
 * move with it.
 */
#include "widgets/loading_res_tiem_out_layer.h"

namespace {

constexpr int tagPanel = 66;

} // namespace

bool LoadingResTiemOutLayer::init() {
    Sprite& panel = *addSprite(*this, languageArt("popup-1@2x.png"), at(0.5f, 0.5f), 10);
    panel.tag = tagPanel;

    const std::string figurePicture = resource("res/common/character/object_select_charaimage_01.png");
    Sprite* figure = addSprite(panel, figurePicture, at(0.5f, 0.5f), 10);
    // Shifts the figure by half the difference of the widths: one of 400 in a panel of 1000 moves
    // by (400 - 1000) / 2 = -300, to the left.
    figure->position.x += (figure->size().width - panel.size().width) / 2;

    addLabel(panel, "place request network!", systemFont(50, "Helvetica"), at(0.5f, 0.7f), 10, {100, 100, 100});
    const auto retry =
        button(languageArt("share@2x.png"), panel.size().at(0.5f, 0.2f), &LoadingResTiemOutLayer::Rerequest);
    addMenu(panel, {retry}, 10);
    return true;
}
