#include "engine/host.h"

namespace engine {

std::optional<std::string> Host::call(const HostMethod& method, const Arguments& arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end()) return std::nullopt;
    if (onCall) onCall(method, arguments);
    return found->second(arguments);
}

} // namespace engine
