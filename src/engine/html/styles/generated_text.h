#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>

namespace engine {

// The bytes of the text that the styles of the element give it before and after its own: the content of its
// ::before and ::after.
std::size_t generatedTextIn(const litehtml::element& element);

// How many elements lie around it.
int depthOf(const litehtml::element& element);

// An element of the page's own (boxes/element.h), whose generated text is counted as it is made. Its children have
// it counted once they are reached, since the library gives an element that text before it styles them.
struct TextOwner {
    virtual void countGeneratedText() = 0;

protected:
    ~TextOwner() = default;
};

} // namespace engine
