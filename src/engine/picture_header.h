#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string_view>

namespace engine {

// The size that a PNG or JPEG file states, for one that is whole from its header to its closing mark. Nothing for
// any other file: whether it decodes can then only be known by decoding it.
std::optional<Size> statedPictureSize(std::string_view bytes);

} // namespace engine
