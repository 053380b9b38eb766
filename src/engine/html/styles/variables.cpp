#include "engine/html/styles/variables.h"

#include "engine/html/cost/stop.h"
#include "engine/html/styles/scan.h"

#include <algorithm>

namespace engine::css {
namespace {

constexpr std::string_view reference = "var(";
// Looking a name up at one level takes a tenth of a microsecond or so.
constexpr double stepsPerLookUp = 0.2;

} // namespace

bool SubstitutionBudget::spend(std::size_t bytes) {
    if (bytes > left) {
        left = 0;
        return false;
    }
    left -= bytes;
    return true;
}

bool refersToVariables(std::string_view value) {
    return findWord(value, reference) != value.npos;
}

// A name runs to the comma or the bracket that ends it. One that meets another bracket or a string first is none
// that a page can declare, and what follows it is read no further, so that each var() costs only its name however
// many are left open around the rest.
std::vector<std::string_view> namesReferredTo(std::string_view value) {
    std::vector<std::string_view> names;
    for (std::size_t at = 0; (at = findWord(value, reference, at)) != value.npos;) {
        at += reference.size();
        const std::size_t end = std::min(value.find_first_of(",)([{\"'", at), value.size());
        if (end == value.size() || value[end] == ',' || value[end] == ')')
            names.push_back(trimmed(value.substr(at, end - at)));
    }
    return names;
}

void Variables::declare(std::string_view name, std::string_view value, bool important) {
    const auto found = declared.find(name);
    if (found == declared.end()) {
        declared.emplace(std::string(name), Declared{std::string(value), important});
    } else if (important || !found->second.important) {
        found->second = Declared{std::string(value), important};
    }
}

std::optional<std::string> Variables::substituted(std::string_view value) const {
    return substituted(value, 0);
}

std::optional<std::string> Variables::substituted(std::string_view value, int depth) const {
    if (depth > deepest) return std::nullopt;
    std::string result;
    const auto write = [&](std::string_view text) {
        if (!budget.spend(text.size())) return false;
        result += text;
        return true;
    };
    std::size_t at = 0;
    for (std::size_t found; (found = findWord(value, reference, at)) != value.npos;) {
        if (!write(value.substr(at, found - at))) return std::nullopt;
        const std::size_t opens = found + reference.size() - 1;
        const std::size_t end = pastGroup(value, opens);
        const std::string_view inside = insideGroup(value, opens);
        const std::size_t comma = findOutside(inside, ",");
        const std::string_view name = trimmed(inside.substr(0, comma));
        if (!name.starts_with("--")) return std::nullopt;
        if (const std::string* held = valueOf(name, depth + 1)) {
            if (!write(*held)) return std::nullopt;
        } else if (comma == inside.npos || circleAt) {
            return std::nullopt;
        } else {
            const auto fallback = substituted(trimmed(inside.substr(comma + 1)), depth + 1);
            if (!fallback || !write(*fallback)) return std::nullopt;
        }
        at = end;
    }
    if (!write(value.substr(at))) return std::nullopt;
    return result;
}

const std::string* Variables::valueOf(std::string_view name, int depth) const {
    // A name that no level declares is looked for at each level around, which may be as many as the elements that
    // a page nests, for each var() of each of them.
    LayoutStop::charge(stepsPerLookUp);
    const auto found = declared.find(name);
    if (found == declared.end()) return outer ? outer->valueOf(name, depth) : nullptr;
    const Declared& entry = found->second;
    using State = Declared::State;
    if (entry.state == State::Reading) circleAt = &entry;
    if (entry.state == State::Unread) {
        entry.state = State::Reading;
        auto read = substituted(entry.value, depth);
        if (circleAt == &entry) {
            circleAt = nullptr;
            read.reset();
        }
        entry.state = read ? State::Read : State::Invalid;
        if (read) entry.read = std::move(*read);
    }
    return entry.state == State::Read ? &entry.read : nullptr;
}

} // namespace engine::css
