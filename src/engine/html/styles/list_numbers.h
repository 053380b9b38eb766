#pragma once

#include <litehtml/litehtml.h>

#include <functional>
#include <string>

namespace engine {

// How the items of a list are numbered and their numbers written, as browsers do.

// Each system writes only the numbers of its range (Roman numerals from 1 to 3999, letters from 1 up, Armenian
// from 1 to 9999, ...); a list writes its other numbers in decimal, as browsers do. The style that writes `number`.
litehtml::list_style_type styleWriting(litehtml::list_style_type style, int number);

// The marker of the item of that number, with its full stop: "iv." or "四、". Empty for the styles that draw a shape,
// or none. Within the range of the style, a few dozen bytes at most; outside it, the number in decimal.
std::string listMarker(litehtml::list_style_type style, int number);

// Calls `numbered` with each item among the children of the list and the number it bears: the list's `start`, or
// one, for the first, counting up from there, and from an item's own `value` on. The numbers stop at the bounds of a
// 32-bit signed integer, and those attributes beyond them are ignored, as in browsers.
void numberItems(const litehtml::element& list,
                 const std::function<void(litehtml::element& item, int number)>& numbered);

} // namespace engine
