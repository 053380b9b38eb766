#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HostMethod {
    std::string className;
    std::string name;
    std::string signature;

    auto operator<=>(const HostMethod&) const = default;
};

// The two classes of the host, by their full names.
inline constexpr const char* hostApplicationClass = "corvane/host/MyApplication";
inline constexpr const char* hostActivityClass = "corvane/host/AppActivity";

// The file in the writable folder in which a host that has no number of its own for the device keeps one.
inline constexpr const char* deviceNumberFile = "device-number";

// The static methods of the program that hosts the app. All take texts and give a text, empty for a void method.
class Host {
public:
    using Arguments = std::vector<std::string>;
    using Body = std::function<std::string(const Arguments&)>;

    void define(const HostMethod& method, Body body) { methods[method] = std::move(body); }
    // Nothing when the host has no such method.
    std::optional<std::string> call(const HostMethod& method, const Arguments& arguments = {}) const;

    // Hears every call that finds its method.
    std::function<void(const HostMethod&, const Arguments&)> onCall;

private:
    std::map<HostMethod, Body> methods;
};

Host& host();

} // namespace engine
