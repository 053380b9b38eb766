#include "engine/label.h"

#include "engine/text_layout.h"

namespace engine {

Label::Label(std::string text, Font font) : text(std::move(text)), font(std::move(font)) {
    anchor = {0.5f, 0.5f};
}

TextLayout& Label::layout() const {
    const TextRequest request{text, font, align, maxLineWidth, box.width, box.height};
    if (!latestLayout || latestLayout->request() != request) latestLayout = typesetter().layOut(request);
    return *latestLayout;
}

Size Label::size() const {
    return layout().size();
}

Size Label::textSize() const {
    return layout().textSize();
}

void Label::draw(Canvas& canvas) const {
    if (!text.empty()) layout().draw(canvas);
}

} // namespace engine
