/*
 * Finds the name of the charset that a page declares, either in a content type such as `text/html;
 * charset=utf-8` or in the meta tags among its first bytes, and gives "" where neither names one.
 * Both ways read a value through `charsetAfterName`. The scan of the bytes goes from one '<' to
 * the next and passes over comments and whole tags, so that a meta tag written within a comment or
 * a quoted value does not count. The names found are not checked against any list of charsets.
 */
#include "engine/html/read/declared_charset.h"

#include <glib.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t metaReach = 1024;
constexpr std::string_view spaces = "\t\n\f\r ";

bool isSpace(char c) {
    return spaces.find(c) != std::string_view::npos;
}

std::string lowered(std::string_view text) {
    std::string low(text);
    std::ranges::transform(low, low.begin(), [](char c) { return g_ascii_tolower(c); });
    return low;
}

// `start` must be in lower case already, since only the text is lowered.
bool startsWithoutCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && lowered(text.substr(0, start.size())) == start;
}

// What follows `charset=` in the text, up to a space or a semicolon, or within quotes.
std::string charsetAfterName(std::string_view text, std::size_t at) {
    // `at` is just after the name. In ` = utf-8; x` the value begins at 3 and ends at the
    // semicolon at 8. A missing '=', a missing value or a quote left open gives "".
    at = text.find_first_not_of(spaces, at);
    if (at == text.npos || text[at] != '=') return "";
    at = text.find_first_not_of(spaces, at + 1);
    if (at == text.npos) return "";
    if (text[at] == '"' || text[at] == '\'') {
        const std::size_t end = text.find(text[at], at + 1);
        return end == text.npos ? "" : std::string(text.substr(at + 1, end - at - 1));
    }
    return std::string(text.substr(at, text.find_first_of("\t\n\f\r ;", at) - at));
}

// The charset named in the content of a meta tag of http-equiv: the first "charset" that a value follows.
std::string charsetInContent(std::string_view content) {
    // Lowering changes no length, so a place found in `low` is the same place in `content`.
    const std::string low = lowered(content);
    for (std::size_t at = low.find("charset"); at != low.npos; at = low.find("charset", at + 1)) {
        const std::size_t after = low.find_first_not_of(spaces, at + 7);
        if (after != low.npos && low[after] == '=') return charsetAfterName(content, at + 7);
    }
    return "";
}

// Reads the attributes of a tag, from after its name to its end.
class Attributes {
public:
    Attributes(std::string_view bytes, std::size_t at) : bytes(bytes), at(at) {}

    // False at the end of the tag, where `at` is then.
    bool next(std::string& name, std::string& value) {
        name.clear();
        value.clear();
        while (at < bytes.size() && (isSpace(bytes[at]) || bytes[at] == '/'))
            ++at;
        if (at >= bytes.size() || bytes[at] == '>') return false;
        // Takes one character before it tests any, so that even a stray '=' becomes part of a name
        // and each call moves on.
        do {
            name += g_ascii_tolower(bytes[at++]);
        } while (at < bytes.size() && !isSpace(bytes[at]) && bytes[at] != '/' && bytes[at] != '>' && bytes[at] != '=');
        while (at < bytes.size() && isSpace(bytes[at]))
            ++at;
        if (at >= bytes.size() || bytes[at] != '=') return true;
        ++at;
        while (at < bytes.size() && isSpace(bytes[at]))
            ++at;
        if (at < bytes.size() && (bytes[at] == '"' || bytes[at] == '\'')) {
            const char quote = bytes[at++];
            while (at < bytes.size() && bytes[at] != quote)
                value += g_ascii_tolower(bytes[at++]);
            // Steps over the closing quote. Where the quote is left open, `at` ends one past the
            // size, which the tests here and the caller's next `find` take as the end.
            ++at;
            return true;
        }
        while (at < bytes.size() && !isSpace(bytes[at]) && bytes[at] != '>')
            value += g_ascii_tolower(bytes[at++]);
        return true;
    }

    std::size_t end() const { return at; }

private:
    std::string_view bytes;
    std::size_t at;
};

// The charset of a meta tag whose attributes begin there, if it declares one.
std::string charsetOfMetaTag(Attributes& attributes) {
    std::string name, value, charset;
    bool isContentType = false, fromContent = false;
    while (attributes.next(name, value)) {
        if (name == "http-equiv" && value == "content-type") isContentType = true;
        if (name == "charset" && charset.empty()) charset = value, fromContent = false;
        if (name == "content" && charset.empty()) charset = charsetInContent(value), fromContent = true;
    }
    // Decided only after the last attribute, since `http-equiv` may come after `content`.
    return fromContent && !isContentType ? "" : charset;
}

} // namespace

std::string charsetOfContentType(std::string_view contentType) {
    // In `text/html; Charset=UTF-8` the semicolon is at 9, the name at 11 and its '=' at 18, which
    // gives `UTF-8`, its case kept. A parameter without a value is passed over for a later one.
    for (std::size_t at = contentType.find(';'); at != contentType.npos; at = contentType.find(';', at + 1)) {
        const std::size_t name = contentType.find_first_not_of(spaces, at + 1);
        if (name != contentType.npos && startsWithoutCase(contentType.substr(name), "charset"))
            if (std::string charset = charsetAfterName(contentType, name + 7); !charset.empty()) return charset;
    }
    return "";
}

std::string charsetOfMeta(std::string_view bytes) {
    bytes = bytes.substr(0, metaReach);
    std::size_t at = 0;
    while ((at = bytes.find('<', at)) != bytes.npos) {
        const std::string_view rest = bytes.substr(at);
        const bool letterFollows = rest.size() > 1 && g_ascii_isalpha(rest[1]);
        if (rest.starts_with("<!--")) {
            // Searches from the comment's own dashes, so that `<!-->` is a whole comment.
            const std::size_t end = bytes.find("-->", at + 2);
            at = end == bytes.npos ? bytes.size() : end + 3;
        } else if (startsWithoutCase(rest, "<meta") && rest.size() > 5 && (isSpace(rest[5]) || rest[5] == '/')) {
            Attributes attributes(bytes, at + 5);
            if (std::string charset = charsetOfMetaTag(attributes); !charset.empty()) return charset;
            at = attributes.end();
        } else if (letterFollows || (rest.starts_with("</") && rest.size() > 2 && g_ascii_isalpha(rest[2]))) {
            // A tag's name, and then its attributes, whose values may hold a '<'.
            at = bytes.find_first_of("\t\n\f\r />", at + 1);
            if (at == bytes.npos) break;
            // An end tag stops at its '/', so its name is read here as an attribute, which does no
            // more than lead to the '>'.
            Attributes attributes(bytes, at);
            for (std::string name, value; attributes.next(name, value);) {
            }
            at = attributes.end();
        } else if (rest.starts_with("<!") || rest.starts_with("</") || rest.starts_with("<?")) {
            at = bytes.find('>', at);
        } else {
            // This '<' begins no markup, and without the step the search would find it again
            // forever.
            ++at;
        }
    }
    return "";
}

} // namespace engine
