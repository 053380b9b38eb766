#pragma once

#include "engine/layer.h"

namespace engine {

// Pages side by side, one in view, turned by swiping. It is placed by its lower-left corner and swallows no touch.
class PageView : public Layer {
public:
    explicit PageView(Size pageSize);

    // Appends an empty page of the view's size, for the caller to fill.
    Node* addPage();
    int currentPage() const { return page; }

    // Called when a swipe has come to rest.
    std::function<void()> onPageTurned;

    std::optional<Polygon> clipShape() const override;

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    int lastPage() const { return static_cast<int>(pages->children().size()) - 1; }
    float offsetOf(int index) const { return static_cast<float>(index) * size().width; }

    Node* pages;
    int page = 0;
    bool swiping = false;
};

} // namespace engine
