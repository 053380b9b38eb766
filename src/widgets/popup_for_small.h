#pragma once

#include "widgets/layout.h"

// The small message popup: a backdrop, a panel, a title and a line of content, but no buttons. The caller constructs
// it directly, adds a menu to getThisLayer() and adds that layer to its scene; the layer outlives this object.
class PopupForSmall : public Layer {
public:
    PopupForSmall();

    Handle<Layer> getThisLayer() const { return thisLayer; }
    Size getBgSize() const { return bgSize; }
    // Where the caller's OK button goes, in the layer's coordinates.
    Vec2 getOKbuttonPot() const { return OKbuttonPot; }
    void setTitle(const std::string& text);
    void setContent(const std::string& text);

private:
    Handle<Layer> thisLayer;
    Size winSize;
    Size bgSize;
    Vec2 OKbuttonPot;
    Sprite* maskSprite = nullptr;
    Label* titleLabel = nullptr;
    Label* contentLabel = nullptr;
    std::string titleText;
    std::string contentText;
};
