#pragma once

#include "engine/node.h"

namespace engine {

enum class Swallow { No, Yes };

// A window-sized group of nodes, placed by its lower-left corner, that can take input through its own members.
class Layer : public Node {
public:
    Layer();

protected:
    void listenToTouches(Swallow swallow);
    void listenToKeys();

    virtual bool touchBegan(const Touch&) { return true; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void keyReleased(int /*keyCode*/) {}
};

// The root of what the director shows.
class Scene : public Layer {};

// Draws its children only inside a convex stencil.
class Clip : public Node {
public:
    explicit Clip(Polygon stencil) : stencil(std::move(stencil)) {}

    std::optional<Polygon> clipShape() const override { return stencil; }

    Polygon stencil;
};

// A rectangle of plain colour, placed by its lower-left corner.
class Fill : public Node {
public:
    Fill(Size size, Color fillColor);

    void draw(Canvas& canvas) const override;
};

} // namespace engine
