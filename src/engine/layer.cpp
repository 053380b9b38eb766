#include "engine/layer.h"

#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
}

void Layer::listenToTouches(Swallow swallow) {
    addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                      .moved = [this](const Touch& touch) { touchMoved(touch); },
                      .ended = [this](const Touch& touch) { touchEnded(touch); },
                      .swallows = swallow == Swallow::Yes});
}

void Layer::listenToKeys() {
    addKeyListener([this](int keyCode) { keyReleased(keyCode); });
}

Fill::Fill(Size size, Color fillColor) {
    setSize(size);
    color = fillColor;
}

void Fill::draw(Canvas& canvas) const {
    canvas.fill(contentBox());
}

} // namespace engine
