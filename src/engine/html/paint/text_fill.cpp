#include "engine/html/paint/text_fill.h"

#include "engine/html/paint/painter.h"
#include "engine/html/styles/gradients.h"
#include "engine/html/styles/scan.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Whether the first layer of a background's clip is the text.
bool clipsToText(const char* value) {
    if (!value) return false;
    const std::string_view text(value);
    return css::sameLetters(css::trimmed(text.substr(0, css::findOutside(text, ","))), "text");
}

} // namespace

bool fillsTextWithBackground(const litehtml::element& element) {
    return clipsToText(element.get_style_property("background-clip", false, nullptr)) ||
           clipsToText(element.get_style_property("-webkit-background-clip", false, nullptr));
}

litehtml::uint_ptr drawTextFill(const litehtml::element& element, const std::function<void()>& drawBackground) {
    auto* painter = dynamic_cast<HtmlPainter*>(element.get_document()->container());
    if (!painter) {
        drawBackground();
        return 0;
    }
    std::optional<litehtml::web_color> textColour;
    // Inherited, as the colour of text is. One that is not a colour leaves the text its own.
    const char* written = element.get_style_property("-webkit-text-fill-color", true, nullptr);
    const std::string colour(css::trimmed(written ? written : ""));
    if (css::isColour(colour) && !css::sameLetters(colour, "currentcolor"))
        textColour = litehtml::web_color::from_string(colour.c_str(), nullptr);
    return painter->textFill(drawBackground, textColour);
}

} // namespace engine
