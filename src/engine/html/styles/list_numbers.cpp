/*
 * Turns list numbers into text by looking the style up in one table, whose rows give the range
 * that a system can write, a plain function that writes it and the mark that closes it. Most
 * writers rest on two methods, one that counts in letters and one that sums weighted symbols. The
 * writers do not check their range, so listMarker first goes through styleWriting, which turns a
 * number out of range over to decimal. numberItems stands apart from the writing: it walks the
 * children of a list and hands each item with its number to the caller's function.
 */
#include "engine/html/styles/list_numbers.h"

#include "engine/html/styles/hints.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Symbols = std::span<const std::string_view>;
using Weights = std::span<const std::pair<int, std::string_view>>;

// Letters stand for the numbers one after the other, and then in pairs, triples and so on: a, …, z, aa, ab, ….
constexpr std::array<std::string_view, 26> lowerLatin{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                                      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 26> upperLatin{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                                      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<std::string_view, 24> lowerGreek{"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ", "μ",
                                                      "ν", "ξ", "ο", "π", "ρ", "σ", "τ", "υ", "φ", "χ", "ψ", "ω"};
// With 48 symbols, the first pair, ああ, stands for 49.
constexpr std::array<std::string_view, 48> hiragana{
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た",
    "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ", "ま", "み",
    "む", "め", "も", "や", "ゆ", "よ", "ら", "り", "る", "れ", "ろ", "わ", "ゐ", "ゑ", "を", "ん"};
constexpr std::array<std::string_view, 48> katakana{
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
    "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヰ", "ヱ", "ヲ", "ン"};
// This order has no ん, so its pairs begin at 48, one sooner than in the order above.
constexpr std::array<std::string_view, 47> hiraganaIroha{
    "い", "ろ", "は", "に", "ほ", "へ", "と", "ち", "り", "ぬ", "る", "を", "わ", "か", "よ", "た",
    "れ", "そ", "つ", "ね", "な", "ら", "む", "う", "ゐ", "の", "お", "く", "や", "ま", "け", "ふ",
    "こ", "え", "て", "あ", "さ", "き", "ゆ", "め", "み", "し", "ゑ", "ひ", "も", "せ", "す"};
constexpr std::array<std::string_view, 47> katakanaIroha{
    "イ", "ロ", "ハ", "ニ", "ホ", "ヘ", "ト", "チ", "リ", "ヌ", "ル", "ヲ", "ワ", "カ", "ヨ", "タ",
    "レ", "ソ", "ツ", "ネ", "ナ", "ラ", "ム", "ウ", "ヰ", "ノ", "オ", "ク", "ヤ", "マ", "ケ", "フ",
    "コ", "エ", "テ", "ア", "サ", "キ", "ユ", "メ", "ミ", "シ", "ヱ", "ヒ", "モ", "セ", "ス"};

// A number is written as the sum of its symbols, the largest first, each as often as it fits.
constexpr std::array<std::pair<int, std::string_view>, 13> lowerRoman{{
    {1000, "m"},
    {900, "cm"},
    {500, "d"},
    {400, "cd"},
    {100, "c"},
    {90, "xc"},
    {50, "l"},
    {40, "xl"},
    {10, "x"},
    {9, "ix"},
    {5, "v"},
    {4, "iv"},
    {1, "i"},
}};
constexpr std::array<std::pair<int, std::string_view>, 13> upperRoman{{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};
// One letter for each digit from 1 to 9 at each of four places, so a number up to 9999 takes no
// letter twice: 1234 is 1000, 200, 30 and 4.
constexpr std::array<std::pair<int, std::string_view>, 36> armenian{{
    {9000, "Ք"}, {8000, "Փ"}, {7000, "Ւ"}, {6000, "Ց"}, {5000, "Ր"}, {4000, "Տ"}, {3000, "Վ"}, {2000, "Ս"}, {1000, "Ռ"},
    {900, "Ջ"},  {800, "Պ"},  {700, "Չ"},  {600, "Ո"},  {500, "Շ"},  {400, "Ն"},  {300, "Յ"},  {200, "Մ"},  {100, "Ճ"},
    {90, "Ղ"},   {80, "Ձ"},   {70, "Հ"},   {60, "Կ"},   {50, "Ծ"},   {40, "Խ"},   {30, "Լ"},   {20, "Ի"},   {10, "Ժ"},
    {9, "Թ"},    {8, "Ը"},    {7, "Է"},    {6, "Զ"},    {5, "Ե"},    {4, "Դ"},    {3, "Գ"},    {2, "Բ"},    {1, "Ա"},
}};
// The letter for 10000 on top of the four places carries this to 19999; 20000 would need that
// letter twice.
constexpr std::array<std::pair<int, std::string_view>, 37> georgian{{
    {10000, "ჵ"}, {9000, "ჰ"}, {8000, "ჯ"}, {7000, "ჴ"}, {6000, "ხ"}, {5000, "ჭ"}, {4000, "წ"}, {3000, "ძ"},
    {2000, "ც"},  {1000, "ჩ"}, {900, "შ"},  {800, "ყ"},  {700, "ღ"},  {600, "ქ"},  {500, "ფ"},  {400, "ჳ"},
    {300, "ტ"},   {200, "ს"},  {100, "რ"},  {90, "ჟ"},   {80, "პ"},   {70, "ო"},   {60, "ჲ"},   {50, "ნ"},
    {40, "მ"},    {30, "ლ"},   {20, "კ"},   {10, "ი"},   {9, "თ"},    {8, "ჱ"},    {7, "ზ"},    {6, "ვ"},
    {5, "ე"},     {4, "დ"},    {3, "გ"},    {2, "ბ"},    {1, "ა"},
}};
// Fifteen and sixteen are not written as parts of the name of God.
constexpr std::array<std::pair<int, std::string_view>, 37> hebrew{{
    {10000, "י׳"}, {9000, "ט׳"}, {8000, "ח׳"}, {7000, "ז׳"}, {6000, "ו׳"}, {5000, "ה׳"}, {4000, "ד׳"}, {3000, "ג׳"},
    {2000, "ב׳"},  {1000, "א׳"}, {400, "ת"},   {300, "ש"},   {200, "ר"},   {100, "ק"},   {90, "צ"},    {80, "פ"},
    {70, "ע"},     {60, "ס"},    {50, "נ"},    {40, "מ"},    {30, "ל"},    {20, "כ"},    {19, "יט"},   {18, "יח"},
    {17, "יז"},    {16, "טז"},   {15, "טו"},   {10, "י"},    {9, "ט"},     {8, "ח"},     {7, "ז"},     {6, "ו"},
    {5, "ה"},      {4, "ד"},     {3, "ג"},     {2, "ב"},     {1, "א"},
}};

// Counts in a base without a zero: taking one off before each division makes the letters stand for
// 1 to 26 rather than 0 to 25. The last letter is found first. For 28 in Latin letters, 27 % 26 =
// 1 gives "b", 27 / 26 = 1 is left and gives "a", and turning them round makes "ab". A number
// below 1 gives an empty text.
std::string alphabetic(Symbols symbols, int number) {
    std::vector<std::string_view> digits;
    for (long long rest = number; rest > 0; rest = (rest - 1) / static_cast<long long>(symbols.size()))
        digits.push_back(symbols[(rest - 1) % static_cast<long long>(symbols.size())]);
    std::string text;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        text += *digit;
    return text;
}

// Relies on the weights falling from first to last and ending in 1, so that nothing is left over.
// 1994 takes m, cm, xc and iv, leaving 994, 94, 4 and 0: "mcmxciv". Pairs such as "cm" are entries
// of their own, so nothing here has to look ahead. A number below 1 gives an empty text.
std::string additive(Weights weights, int number) {
    std::string text;
    for (const auto& [weight, symbol] : weights) {
        for (; number >= weight; number -= weight)
            text += symbol;
    }
    return text;
}

// The informal Chinese way: digits with their tens, hundreds and thousands, a single zero for a run of zeros
// within the number, none at its end, and no "one" before the ten of a number in its teens.
std::string chinese(int number) {
    constexpr std::array<std::string_view, 10> digits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    constexpr std::array<std::string_view, 4> places{"千", "百", "十", ""};
    // The loop below writes nothing for zeros alone, so nought is answered here.
    if (number == 0) return std::string(digits[0]);
    std::string text = number < 0 ? "負" : "";
    // Only four digits are looked at, so the number must lie within -9999 and 9999, as its row in
    // the table of systems ensures.
    const int magnitude = std::abs(number);
    // 1005 writes 一千, meets two zeros and puts one 零 before the 五: 一千零五. In 1200 the zero is still
    // pending when the loop ends, and so is never written.
    bool zeroPending = false, begun = false;
    for (int place = 0, unit = 1000; place < 4; ++place, unit /= 10) {
        const int digit = magnitude / unit % 10;
        if (digit == 0) {
            // Zeros ahead of the first written digit do not count: 12 is gone through as 0012.
            zeroPending = begun;
            continue;
        }
        if (zeroPending) text += digits[0];
        // 12 becomes 十二, but 112 becomes 一百一十二, since a digit has been written by then.
        if (!(digit == 1 && unit == 10 && !begun)) text += digits[digit];
        text += places[place];
        zeroPending = false;
        begun = true;
    }
    return text;
}

// What each style that writes numbers writes, and the numbers that it can write.
struct System {
    litehtml::list_style_type style;
    // Both ends belong to the range.
    int first, last;
    // A bare function pointer can carry no table with it, so the templates below bind each table
    // at compile time.
    std::string (*write)(int);
    std::string_view fullStop = ".";
};

// Hebrew letters are written from right to left, and the marker's full stop after them, on their right, as in the
// line of text that the marker leads.
std::string writeHebrew(int number) {
    // The first character is the invisible left-to-right mark. It sets the direction of the
    // marker, which the Hebrew letters would otherwise set from right to left, moving the full
    // stop to their left.
    return "\u200e" + additive(hebrew, number);
}

// `auto&` accepts tables of different lengths, while each instance keeps the one signature that
// System::write needs.
template <auto& symbols>
std::string writeAlphabetic(int number) {
    return alphabetic(symbols, number);
}

template <auto& weights>
std::string writeAdditive(int number) {
    return additive(weights, number);
}

std::string decimal(int number) {
    return std::to_string(number);
}

// Two digits at least, the minus sign counted among them.
std::string leadingZero(int number) {
    // 7 becomes "07", while -7 already has its two characters and stays "-7".
    return number >= 0 && number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

constexpr std::string_view ideographicFullStop = "、";

// Rows that name no closing mark take the "." of System. Decimal must keep the whole range of int,
// since styleWriting falls back on it for the numbers that other rows cannot write.
const std::array<System, 17> systems{{
    {litehtml::list_style_type_decimal, INT_MIN, INT_MAX, decimal},
    {litehtml::list_style_type_decimal_leading_zero, INT_MIN, INT_MAX, leadingZero},
    {litehtml::list_style_type_lower_alpha, 1, INT_MAX, writeAlphabetic<lowerLatin>},
    {litehtml::list_style_type_lower_latin, 1, INT_MAX, writeAlphabetic<lowerLatin>},
    {litehtml::list_style_type_upper_alpha, 1, INT_MAX, writeAlphabetic<upperLatin>},
    {litehtml::list_style_type_upper_latin, 1, INT_MAX, writeAlphabetic<upperLatin>},
    {litehtml::list_style_type_lower_greek, 1, INT_MAX, writeAlphabetic<lowerGreek>},
    {litehtml::list_style_type_lower_roman, 1, 3999, writeAdditive<lowerRoman>},
    {litehtml::list_style_type_upper_roman, 1, 3999, writeAdditive<upperRoman>},
    {litehtml::list_style_type_armenian, 1, 9999, writeAdditive<armenian>},
    {litehtml::list_style_type_georgian, 1, 19999, writeAdditive<georgian>},
    {litehtml::list_style_type_hebrew, 1, 10999, writeHebrew},
    {litehtml::list_style_type_cjk_ideographic, -9999, 9999, chinese, ideographicFullStop},
    {litehtml::list_style_type_hiragana, 1, INT_MAX, writeAlphabetic<hiragana>, ideographicFullStop},
    {litehtml::list_style_type_katakana, 1, INT_MAX, writeAlphabetic<katakana>, ideographicFullStop},
    {litehtml::list_style_type_hiragana_iroha, 1, INT_MAX, writeAlphabetic<hiraganaIroha>, ideographicFullStop},
    {litehtml::list_style_type_katakana_iroha, 1, INT_MAX, writeAlphabetic<katakanaIroha>, ideographicFullStop},
}};

// Null for a style without a row. The pointer leads into the table itself, so it stays valid and
// is not to be freed.
const System* systemOf(litehtml::list_style_type style) {
    const auto found = std::ranges::find(systems, style, &System::style);
    return found != systems.end() ? &*found : nullptr;
}

} // namespace

litehtml::list_style_type styleWriting(litehtml::list_style_type style, int number) {
    const System* system = systemOf(style);
    // A style without a row comes back unchanged whatever the number, so that listMarker still
    // finds no system for it and writes nothing.
    if (!system || (number >= system->first && number <= system->last)) return style;
    return litehtml::list_style_type_decimal;
}

std::string listMarker(litehtml::list_style_type style, int number) {
    // The style that does the writing is looked up, not the one asked for, so the closing mark
    // changes with it: 10000 in the ideographic style gives "10000." and not "10000、".
    const System* system = systemOf(styleWriting(style, number));
    if (!system) return "";
    return system->write(number) + std::string(system->fullStop);
}

void numberItems(const litehtml::element& list, const std::function<void(litehtml::element&, int)>& numbered) {
    // Only an `ol` has its `start` read; other lists count from 1, as does an `ol` whose `start`
    // cannot be read.
    const char* start = std::strcmp(list.get_tagName(), "ol") == 0 ? list.get_attr("start") : nullptr;
    long long number = (start ? htmlInteger(start) : std::nullopt).value_or(1);
    for (std::size_t at = 0; at < list.get_children_count(); ++at) {
        const litehtml::element::ptr item = list.get_child(static_cast<int>(at));
        // Children that are not items are passed over without raising the number, and items of
        // nested lists are not reached, since only direct children are looked at.
        if (std::strcmp(item->get_tagName(), "li") != 0) continue;
        const char* value = item->get_attr("value");
        // With a `start` of 5 and a `value` of 10 on the second item, three items bear 5, 10 and
        // 11. A value that cannot be read leaves the count as it was.
        if (const std::optional<int> own = value ? htmlInteger(value) : std::nullopt) number = *own;
        numbered(*item, static_cast<int>(number));
        // The sum is made in the wider type, so it cannot overflow: once at INT_MAX, the items
        // that follow bear that same number until one has a value of its own.
        number = std::min<long long>(number + 1, INT_MAX);
    }
}

} // namespace engine
