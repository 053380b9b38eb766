#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>

namespace engine {

// The bytes of the text that the styles of the element give it before and after its own: the content of its
// ::before and ::after.
std::size_t generatedTextIn(const litehtml::element& element);

// How many elements lie around it.
int depthOf(const litehtml::element& element);

} // namespace engine
