#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string_view>

namespace engine {

// Parses text from outside. Nothing when it is not JSON, is nested absurdly deep, or has an absurd exponent.
std::optional<rapidjson::Document> parseJson(std::string_view text);

} // namespace engine
