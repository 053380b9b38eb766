/*
 * Settles which encoding a page's bytes are in and turns them into UTF-8. Both entry points go
 * through encodingOf, which returns a reference into one constant table, so the name reported and
 * the text decoded rest on the same choice. Declared labels are matched by labelled, and the entry
 * found carries the converter name that converted hands to iconv. UTF-8 pages skip iconv and go
 * through validUtf8 alone.
 */
#include "engine/html/read/encoding.h"

#include "engine/html/read/declared_charset.h"
#include "engine/strings.h"

#include <glib.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine {
namespace {

struct Encoding {
    std::string_view name;
    // The C library's name for it, whose table matches the browsers'.
    const char* converter;
    // Each between spaces.
    std::string_view labels;
};

constexpr std::string_view utf8 = "UTF-8", windows1252 = "windows-1252";

// Labels must be in lower case with a space on both sides, the form of the key that labelled
// searches for. Two entries may share a converter and still differ in name, as GBK and gb18030 do.
// The array lasts as long as the program, so references and names taken from it stay valid.
constexpr std::array encodings{
    Encoding{utf8, "UTF-8", " unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8 "},
    Encoding{windows1252, "WINDOWS-1252",
             " ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 "
             "iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252 "},
    Encoding{"ISO-8859-2", "ISO-8859-2",
             " csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2 "},
    Encoding{"ISO-8859-3", "ISO-8859-3",
             " csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3 "},
    Encoding{"ISO-8859-4", "ISO-8859-4",
             " csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4 "},
    Encoding{"ISO-8859-5", "ISO-8859-5",
             " csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988 "},
    Encoding{"ISO-8859-6", "ISO-8859-6",
             " arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e "
             "iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987 "},
    Encoding{"ISO-8859-7", "ISO-8859-7",
             " csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 iso_8859-7 "
             "iso_8859-7:1987 sun_eu_greek "},
    Encoding{"ISO-8859-8", "ISO-8859-8",
             " csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 iso_8859-8 "
             "iso_8859-8:1988 visual "},
    Encoding{"ISO-8859-8-I", "ISO-8859-8", " csiso88598i iso-8859-8-i logical "},
    Encoding{"ISO-8859-10", "ISO-8859-10", " csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6 "},
    Encoding{"ISO-8859-13", "ISO-8859-13", " iso-8859-13 iso8859-13 iso885913 "},
    Encoding{"ISO-8859-14", "ISO-8859-14", " iso-8859-14 iso8859-14 iso885914 "},
    Encoding{"ISO-8859-15", "ISO-8859-15", " csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9 "},
    Encoding{"ISO-8859-16", "ISO-8859-16", " iso-8859-16 "},
    Encoding{"windows-874", "WINDOWS-874", " dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874 "},
    Encoding{"windows-1250", "WINDOWS-1250", " cp1250 windows-1250 x-cp1250 "},
    Encoding{"windows-1251", "WINDOWS-1251", " cp1251 windows-1251 x-cp1251 "},
    Encoding{"windows-1253", "WINDOWS-1253", " cp1253 windows-1253 x-cp1253 "},
    Encoding{"windows-1254", "WINDOWS-1254",
             " cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5 "
             "windows-1254 x-cp1254 "},
    Encoding{"windows-1255", "WINDOWS-1255", " cp1255 windows-1255 x-cp1255 "},
    Encoding{"windows-1256", "WINDOWS-1256", " cp1256 windows-1256 x-cp1256 "},
    Encoding{"windows-1257", "WINDOWS-1257", " cp1257 windows-1257 x-cp1257 "},
    Encoding{"windows-1258", "WINDOWS-1258", " cp1258 windows-1258 x-cp1258 "},
    Encoding{"KOI8-R", "KOI8-R", " cskoi8r koi koi8 koi8-r koi8_r "},
    Encoding{"KOI8-U", "KOI8-U", " koi8-ru koi8-u "},
    Encoding{"Shift_JIS", "WINDOWS-31J", " csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis "},
    Encoding{"EUC-JP", "EUC-JP-MS", " cseucpkdfmtjapanese euc-jp x-euc-jp "},
    Encoding{"ISO-2022-JP", "ISO-2022-JP", " csiso2022jp iso-2022-jp "},
    Encoding{"EUC-KR", "CP949",
             " cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
             "windows-949 "},
    // Browsers read GBK as its successor does.
    Encoding{"GBK", "GB18030", " chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk "},
    Encoding{"gb18030", "GB18030", " gb18030 "},
    Encoding{"Big5", "BIG5-HKSCS", " big5 big5-hkscs cn-big5 csbig5 x-x-big5 "},
    Encoding{"UTF-16LE", "UTF-16LE",
             " csunicode iso-10646-ucs-2 ucs-2 unicode unicode-1-1 unicodefeff utf-16 utf-16le "},
    Encoding{"UTF-16BE", "UTF-16BE", " unicodefffe utf-16be "},
};

// Gives null for an empty or unknown label, which lets encodingOf go on to its next source. The
// spaces around the key make the match whole: "Latin1" becomes " latin1 " and finds windows-1252,
// while "latin" finds nothing.
const Encoding* labelled(std::string_view label) {
    constexpr std::string_view spaces = "\t\n\f\r ";
    // When the label is all spaces, the search gives npos and the whole label goes; below, npos +
    // 1 wraps to 0.
    label.remove_prefix(std::min(label.size(), label.find_first_not_of(spaces)));
    label = label.substr(0, label.find_last_not_of(spaces) + 1);
    if (label.empty()) return nullptr;
    std::string key = " " + std::string(label) + " ";
    std::ranges::transform(key, key.begin(), [](char c) { return g_ascii_tolower(c); });
    // A space inside the label could match two neighbours at once, as "utf-8 utf8" would in the
    // first entry, so the next space after the leading one must be the last character.
    if (key.find(' ', 1) != key.size() - 1) return nullptr;
    const auto found = std::ranges::find_if(
        encodings, [&](const Encoding& e) { return e.labels.find(key) != std::string_view::npos; });
    return found != encodings.end() ? &*found : nullptr;
}

// The name must be in the table in exactly that spelling, since the result of the search is used
// without a check for the end.
const Encoding& named(std::string_view name) {
    return *std::ranges::find(encodings, name, &Encoding::name);
}

// The encoding that a byte-order mark names, and the mark's length.
std::pair<const Encoding*, std::size_t> byteOrderMark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return {&named(utf8), 3};
    if (bytes.starts_with("\xFE\xFF")) return {&named("UTF-16BE"), 2};
    if (bytes.starts_with("\xFF\xFE")) return {&named("UTF-16LE"), 2};
    return {nullptr, 0};
}

const Encoding& encodingOf(std::string_view bytes, std::string_view contentType) {
    if (const Encoding* marked = byteOrderMark(bytes).first) return *marked;
    if (const Encoding* declared = labelled(charsetOfContentType(contentType))) return *declared;
    if (const Encoding* declared = labelled(charsetOfMeta(bytes))) {
        // A page whose markup could be read as ASCII is in no form of UTF-16.
        return declared->name.starts_with("UTF-16") ? named(utf8) : *declared;
    }
    return named(validUtf8(bytes).size() == bytes.size() ? utf8 : windows1252);
}

void appendCharacter(std::string& text, gunichar character) {
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(character, bytes));
}

// What browsers read where the C library's table has nothing.
gunichar replacementFor(const Encoding& encoding, unsigned char byte) {
    // Bytes such as 0x81 have no character in windows-1252 and become the control of the same
    // number, U+0081.
    if (encoding.name == windows1252 && byte >= 0x80 && byte <= 0x9F) return byte;
    // Covers both GBK and gb18030, since they share the converter; a lone 0x80 becomes the euro
    // sign.
    if (encoding.converter == std::string_view("GB18030") && byte == 0x80) return 0x20AC;
    return 0xFFFD;
}

// Runs iconv in rounds, each with an empty buffer that is added to the text before the result is
// judged. For the bytes 41 81 42 in windows-1252, the first call writes A and stops at 81; U+0081
// is appended and the byte skipped; the second call writes B, and the third, with no input left,
// flushes and ends the loop.
std::string converted(std::string_view bytes, const Encoding& encoding) {
    const iconv_t converter = iconv_open("UTF-8", encoding.converter);
    // Without a converter of that name, the page is read as UTF-8 instead.
    if (converter == reinterpret_cast<iconv_t>(-1)) return validUtf8(bytes);
    std::string text;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    // A last call with no input ends what a shifting encoding has begun.
    for (bool flushed = false; !flushed;) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool ending = inLeft == 0;
        const std::size_t result = ending ? iconv(converter, nullptr, nullptr, &out, &outLeft)
                                          : iconv(converter, &in, &inLeft, &out, &outLeft);
        text.append(buffer, out - buffer);
        flushed = ending && result != static_cast<std::size_t>(-1);
        // E2BIG means only that the buffer filled up; iconv has moved the input past what it
        // consumed, so the next round carries on from there.
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        if (ending) break;
        // A byte that begins no character, or a character cut off by the end of the page.
        const bool cutOff = errno != EILSEQ;
        appendCharacter(text, cutOff ? 0xFFFD : replacementFor(encoding, static_cast<unsigned char>(*in)));
        // After a bad byte, reading resumes at the very next one; a cut-off character gets one
        // mark for all its bytes, and zero left sends the loop to its flush.
        inLeft = cutOff ? 0 : inLeft - 1;
        ++in;
    }
    iconv_close(converter);
    return text;
}

} // namespace

std::string_view pageEncoding(std::string_view bytes, std::string_view contentType) {
    return encodingOf(bytes, contentType).name;
}

std::string decodedPage(std::string_view bytes, std::string_view contentType) {
    const Encoding& encoding = encodingOf(bytes, contentType);
    const auto [marked, markLength] = byteOrderMark(bytes);
    // The pointers match only when a mark chose the encoding, as null matches no entry. Left in,
    // the mark would be decoded as the character U+FEFF.
    if (marked == &encoding) bytes.remove_prefix(markLength);
    return encoding.name == utf8 ? validUtf8(bytes) : converted(bytes, encoding);
}

} // namespace engine
