/*
 * Builds the popup inside a layer of its own, thisLayer, and not in the object's own children. The
 * constructor nests backdrop, panel and labels there, and the setters then change the labels'
 * texts through plain pointers.
 */
#include "widgets/popup_for_small.h"

#include "widgets/popups.h"

namespace {

// The phone's panel is too narrow for the Japanese and French sentences at the usual size.
int contentFontSize() {
    if (!isTablet() && deviceLanguage() == Language::Japanese) return 40;
    if (!isTablet() && deviceLanguage() == Language::French) return 35;
    // Tablets get this size in every language.
    return G_popup_content_fonts_size - 5;
}

} // namespace

// The initialisers use earlier members: OKbuttonPot needs winSize, and maskSprite needs thisLayer.
// Members are initialised in the order of their declaration, so that order in the header must
// stay.
PopupForSmall::PopupForSmall()
    : thisLayer(make<Layer>()), winSize(windowSize()), OKbuttonPot(winSize.at(0.5f, 0.35f)),
      maskSprite(addBackdrop(*thisLayer, 10)) {
    Sprite& panel = *addSmallPanel(*maskSprite);
    // The labels are children of the panel, so their places are fractions of its size and not of
    // the window's.
    bgSize = panel.size();
    titleLabel = addLabel(panel, titleText, systemFont(phoneOrTablet(G_popup_title_fonts_size, 60)),
                          bgSize.at(0.5f, phoneOrTablet(0.85f, 0.9f)), 11);
    contentLabel = addLabel(panel, contentText, systemFont(contentFontSize()), bgSize.at(0.5f, 0.55f), 21);
    contentLabel->align = Align::Centre;
}

void PopupForSmall::setTitle(const std::string& text) {
    titleLabel->text = titleText = text;
}

void PopupForSmall::setContent(const std::string& text) {
    contentLabel->text = contentText = text;
}
