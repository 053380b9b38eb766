#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where a page declares its encoding, read as browsers read it. Each gives the label as it stands, or "".

// The charset parameter of a Content-Type, as in `text/html; charset="Shift_JIS"`.
std::string charsetOfContentType(std::string_view contentType);

// The charset of the first <meta charset> or <meta http-equiv="Content-Type" content="…; charset=…"> in the first
// 1,024 bytes of the page. Comments and the attributes of other tags are passed over, so that a meta tag within
// them declares nothing.
std::string charsetOfMeta(std::string_view bytes);

} // namespace engine
