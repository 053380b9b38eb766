/*
 * Moves a single strip that holds the pages side by side, so turning a page only changes that
 * strip's x. A drag shifts the strip directly; the release picks a page and runs an action that
 * slides the strip to it. The swiping flag, set by a move and cleared at the end, keeps a plain
 * tap from turning anything.
 */
#include "engine/page_view.h"

#include <algorithm>

namespace engine {
namespace {

// A swipe over this much of the width turns the page.
constexpr float turningShare = 0.15f;
constexpr float turningSeconds = 0.25f;

} // namespace

PageView::PageView(Size pageSize) : pages(add(make<Node>())) {
    setSize(pageSize);
    listenToTouches(Swallow::No);
}

Node* PageView::addPage() {
    const float left = offsetOf(lastPage() + 1);
    Node* added = pages->add(make<Clip>(outline(contentBox())));
    added->setSize(size());
    added->position.x = left;
    return added;
}

std::optional<Polygon> PageView::clipShape() const {
    return outline(contentBox());
}

bool PageView::touchBegan(const Touch& touch) {
    // Claiming nothing while there is no page keeps the lower bound of both clamps below from
    // exceeding the upper.
    return lastPage() >= 0 && isUnder(touch.location);
}

void PageView::touchMoved(const Touch& touch) {
    pages->stopActions();
    swiping = true;
    const float shift = toLocal(touch.location).x - toLocal(touch.previous).x;
    pages->position.x = std::clamp(pages->position.x + shift, -offsetOf(lastPage()), 0.0f);
}

void PageView::touchEnded(const Touch& touch) {
    if (!std::exchange(swiping, false)) return;
    const float share = (toLocal(touch.location).x - toLocal(touch.start).x) / size().width;
    // Dragging left gives a negative share: from page 1 of three, -0.2 leads to page 2 and 0.2 to
    // page 0, while 0.1 slides back to page 1.
    page = std::clamp(page + (share <= -turningShare) - (share >= turningShare), 0, lastPage());
    pages->run(sequence({moveTo(turningSeconds, {-offsetOf(page), 0}), call([this] {
                             if (onPageTurned) onPageTurned();
                         })}));
}

} // namespace engine
