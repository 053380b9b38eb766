/*
 * Walks a scene graph from the root down and collects what its nodes draw as items in screen
 * pixels, back to front. Before a node draws, the walk sets the current node, its placement and
 * its clip; the drawing methods read these, so they work only from within that draw. What is drawn
 * goes through addItem, which drops what cannot be seen and splits what a slanted clip cuts.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far beyond any screen, and small enough for sums of such lengths to stay within an int.
constexpr float farthestPixel = 1e7f;

int wholePixel(float value) {
    // Halves go up on both sides of zero, so a box from -0.5 to 0.5 becomes 0 to 1 and keeps its
    // width. The clamp comes first because casting a value beyond the range of an int is
    // undefined.
    return static_cast<int>(std::floor(std::clamp(value, -farthestPixel, farthestPixel) + 0.5f));
}

std::uint8_t product(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a & 255) * (b & 255) / 255);
}

// A bitmap of one pixel is drawn as a plain fill, which needs no scaling.
void turnIntoFill(DrawItem& item) {
    const std::uint32_t pixel = unpremultiplied(item.bitmap->pixels.front());
    item.color = {product(item.color.red, pixel >> 16), product(item.color.green, pixel >> 8),
                  product(item.color.blue, pixel)};
    item.opacity = product(item.opacity, alphaOf(pixel));
    item.bitmap.reset();
}

// All that a rectangle can cover while it turns about its centre.
PixelRect sweptArea(PixelRect rect) {
    // Half the diagonal, with two pixels to spare for rounding: 30 by 40 gives a reach of 27.
    const int reach = static_cast<int>(std::hypot(rect.width, rect.height) / 2) + 2;
    return {rect.x + rect.width / 2 - reach, rect.y + rect.height / 2 - reach, 2 * reach, 2 * reach};
}

} // namespace

Canvas::Canvas(Size design, Size screen)
    : screen(screen), designScale{screen.width / design.width, screen.height / design.height} {}

void Canvas::paint(const Node& root, Vec2 offset) {
    const Placement window{offset * designScale, designScale};
    const Polygon wholeScreen = outline({0, 0, screen.width, screen.height});
    // Cut to the shifted window too, so that scenes sliding side by side do not paint over each
    // other.
    paint(root, window,
          intersection(wholeScreen, outline({window.origin.x, window.origin.y, screen.width, screen.height})));
}

void Canvas::paint(const Node& node, const Placement& parent, const Polygon& parentClip) {
    if (!node.visible) return;
    const Placement own = parent.apply(node.placementInParent());
    // Only the node's own drawing is skipped here; its children are still painted, with their own
    // opacity.
    if (node.opacity > 0 && own.scale.x > 0 && own.scale.y > 0) {
        current = &node;
        placement = own;
        clip = &parentClip;
        node.draw(*this);
    }

    // Narrows the clip for the children alone; the node itself drew with its parent's.
    std::optional<Polygon> narrowed = node.clipShape();
    if (narrowed) narrowed = intersection(parentClip, own.apply(*narrowed));
    for (const Handle<Node>& child : node.children())
        paint(*child, own, narrowed ? *narrowed : parentClip);
}

PixelRect Canvas::toPixels(Rect onScreen) const {
    // Edges are rounded rather than sizes, so boxes that share an edge meet without a gap. Pixels
    // count down from the top: on a screen 100 high, y 10 to 30 becomes rows 70 to 89.
    const int left = wholePixel(onScreen.x), top = wholePixel(screen.height - onScreen.top());
    return {left, top, wholePixel(onScreen.right()) - left, wholePixel(screen.height - onScreen.y) - top};
}

Rect Canvas::fromPixels(PixelRect pixels) const {
    return {static_cast<float>(pixels.x), screen.height - static_cast<float>(pixels.y + pixels.height),
            static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

bool Canvas::isOnScreen(Rect box) const {
    return !intersection(toPixels(placement.apply(box)), toPixels(bounds(*clip))).empty();
}

void Canvas::drawBitmap(std::shared_ptr<const Bitmap> bitmap, Rect box) {
    // The size is rounded apart from the place, so that a moving picture keeps one size and is scaled only once.
    const Rect onScreen = placement.apply(box);
    PixelRect target = toPixels(onScreen);
    // A width of 10.4 stays 10 here, while rounded edges would make it 11 at x 0.3.
    target.width = wholePixel(onScreen.width);
    target.height = wholePixel(onScreen.height);
    const PixelRect source = bitmap->area();
    addItem(std::move(bitmap), source, target);
}

void Canvas::drawBitmap(std::shared_ptr<const Bitmap> bitmap, PixelRect source, Rect box) {
    if (!source.empty()) addItem(std::move(bitmap), source, toPixels(placement.apply(box)));
}

void Canvas::drawSharp(std::shared_ptr<const Bitmap> bitmap, Vec2 upperLeft, Tint tint) {
    const PixelRect corner = toPixels(placement.apply(Rect{upperLeft.x, upperLeft.y, 0, 0}));
    const PixelRect source = bitmap->area();
    addItem(std::move(bitmap), source, {corner.x, corner.y, source.width, source.height}, tint);
}

void Canvas::fill(Rect box) {
    addItem(nullptr, {}, toPixels(placement.apply(box)));
}

void Canvas::addItem(std::shared_ptr<const Bitmap> bitmap, PixelRect source, PixelRect target, Tint tint) {
    const Color color = tint == Tint::NodeColour ? current->color : white;
    DrawItem item{std::move(bitmap), source, target, {}, current->rotation, color, current->opacity};
    // Comes before the opacity test, since a transparent pixel leaves a fill of opacity 0.
    if (item.bitmap && item.bitmap->pixels.size() == 1) turnIntoFill(item);
    item.clip = intersection(item.rotation == 0 ? target : sweptArea(target), toPixels(bounds(*clip)));
    if (item.opacity == 0 || target.empty() || item.clip.empty()) return;

    const Rect box = fromPixels(item.clip), clipBox = bounds(*clip);
    // One square pixel of slack absorbs rounding. A clip that fills its bounds is a rectangle;
    // failing that, the item may still lie wholly inside a slanted one.
    const auto fills = [](const Polygon& shape, Rect rect) { return area(shape) + 1 >= rect.width * rect.height; };
    if (fills(*clip, clipBox) || fills(intersection(*clip, outline(box)), box))
        list.push_back(std::move(item));
    else
        addInBands(item);
}

// Screens clip to rectangles, so a slanted edge is followed in bands of rows.
void Canvas::addInBands(const DrawItem& item) {
    const std::size_t firstBand = list.size();
    for (int y = item.clip.y; y < item.clip.y + item.clip.height; ++y) {
        const Rect row = fromPixels({item.clip.x, y, item.clip.width, 1});
        const PixelRect span = toPixels(bounds(intersection(*clip, outline(row))));
        if (span.empty()) continue;
        // firstBand keeps these rows from extending an earlier item. Rows spanning 10 to 20, 10 to
        // 20 and 9 to 21 give bands 2 and 1 high.
        if (list.size() > firstBand && list.back().clip.x == span.x && list.back().clip.width == span.width) {
            ++list.back().clip.height;
        } else {
            list.push_back(item);
            list.back().clip = {span.x, y, span.width, 1};
        }
    }
}

PixelRect changedArea(const DrawList& before, const DrawList& after) {
    // Items that both lists have in the same order look the same; all others may not.
    PixelRect changed;
    auto unmatched = before.begin();
    const auto passOver = [&](auto end) {
        for (; unmatched != end; ++unmatched)
            changed = enclosing(changed, unmatched->clip);
    };
    for (const DrawItem& item : after) {
        // Searching on from the last match keeps the order: going from items 1 2 3 to 1 3 4, the
        // clips of 2 and 4 count as changed.
        const auto match = std::find(unmatched, before.end(), item);
        if (match == before.end()) {
            changed = enclosing(changed, item.clip);
        } else {
            passOver(match);
            ++unmatched;
        }
    }
    passOver(before.end());
    return changed;
}

} // namespace engine
