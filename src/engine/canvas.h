#pragma once

#include "engine/devices.h"
#include "engine/node.h"

namespace engine {

// Whether a bitmap takes the colour of the node that draws it, or keeps its own.
enum class Tint { NodeColour, None };

// Turns a scene graph into a draw list. Nodes draw on it in their own coordinates, in their own colour and opacity.
class Canvas {
public:
    Canvas(Size design, Size screen);

    // Draws a node and all below it, shifted by `offset` design units.
    void paint(const Node& root, Vec2 offset = {});
    DrawList finish() { return std::move(list); }

    void drawBitmap(std::shared_ptr<const Bitmap> bitmap, Rect box);
    void drawBitmap(std::shared_ptr<const Bitmap> bitmap, PixelRect source, Rect box);
    // Draws a bitmap pixel for pixel, for one that was made at pixelScale(). Untinted, it still takes the opacity.
    void drawSharp(std::shared_ptr<const Bitmap> bitmap, Vec2 upperLeft, Tint tint = Tint::NodeColour);
    void fill(Rect box);

    // Screen pixels to one unit of the node that is drawing.
    Vec2 pixelScale() const { return placement.scale; }
    // That of the node that is drawing, which tints what it draws.
    Color color() const { return current->color; }
    bool isOnScreen(Rect box) const;

private:
    void paint(const Node& node, const Placement& parent, const Polygon& parentClip);
    PixelRect toPixels(Rect onScreen) const;
    Rect fromPixels(PixelRect pixels) const;
    void addItem(std::shared_ptr<const Bitmap> bitmap, PixelRect source, PixelRect target,
                 Tint tint = Tint::NodeColour);
    void addInBands(const DrawItem& item);

    Size screen;
    Vec2 designScale;
    DrawList list;
    // The node that is drawing, with its placement and clip in screen pixels, y up.
    const Node* current = nullptr;
    Placement placement;
    const Polygon* clip = nullptr;
};

// The area of the screen in which two lists look different; empty when they look alike.
PixelRect changedArea(const DrawList& before, const DrawList& after);

} // namespace engine
