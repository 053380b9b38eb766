#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::css {

// What substitution may write for one page, all of it together. Every byte that it writes is charged here, so that
// however a page's custom properties refer to one another, the work and the text that come of them stay within it.
class SubstitutionBudget {
public:
    explicit SubstitutionBudget(std::size_t bytes) : left(bytes) {}

    // False, and nothing more for anyone, once the bytes are beyond what is left.
    bool spend(std::size_t bytes);

private:
    std::size_t left;
};

// The custom properties declared at one level of a page, such as its root, its body or one rule, over those of the
// level around it, which outlives it.
class Variables {
public:
    explicit Variables(SubstitutionBudget& budget, const Variables* outer = nullptr) : budget(budget), outer(outer) {}
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

    bool declaresAny() const { return !declared.empty(); }

    // A later declaration of a name takes the place of an earlier one, unless only the earlier one is important.
    void declare(std::string_view name, std::string_view value, bool important);

    // The value with each var() replaced by what its name holds at this level, or else by its fallback. Nothing
    // when a name holds nothing and has no fallback, when names refer to one another in a circle or too deep, or
    // when the budget is spent: the declaration that holds the value is then left out, as browsers leave it.
    std::optional<std::string> substituted(std::string_view value) const;

private:
    struct Declared {
        std::string value;
        bool important = false;
        enum class State { Unread, Reading, Read, Invalid };
        mutable State state = State::Unread;
        mutable std::string read{};
    };

    // Far deeper than real pages go, and shallow enough for any stack.
    static constexpr int deepest = 32;

    std::optional<std::string> substituted(std::string_view value, int depth) const;
    // The value that a name holds at this level, read once.
    const std::string* valueOf(std::string_view name, int depth) const;

    SubstitutionBudget& budget;
    const Variables* outer;
    // The name that was met again while its own value was read, until that read ends: the names read on the way
    // refer to one another in a circle, and each of them holds nothing, whatever fallbacks they give. Only this
    // level can meet it, since a level reads none of the levels inside it.
    mutable const Declared* circleAt = nullptr;
    std::map<std::string, Declared, std::less<>> declared;
};

// Whether the text refers to a custom property.
bool refersToVariables(std::string_view value);

// The names that the text's var() refer to, those in fallbacks too.
std::vector<std::string_view> namesReferredTo(std::string_view value);

} // namespace engine::css
