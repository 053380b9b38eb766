#pragma once

namespace engine {

// The deleter of a std::unique_ptr to something that a C library frees.
template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

} // namespace engine
