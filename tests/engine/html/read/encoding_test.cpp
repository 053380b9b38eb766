/*
 * Checks which encoding a page's bytes are read in, and the UTF-8 text that they become. The first
 * test gives pageEncoding bytes and a content type, and expects the encoding's standard name. The
 * second gives decodedPage bytes with a charset in the content type, and also checks that a byte
 * order mark is dropped from the text.
 */
#include "engine/html/read/encoding.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A page's bytes, the content type sent with it, and the name expected, which is the encoding's
// standard name whatever label the page used: x-sjis gives Shift_JIS, and latin1 gives
// windows-1252.
struct Declared {
    std::string bytes;
    std::string contentType;
    std::string_view encoding;
};

TEST(PageEncoding, IsTakenFromTheMarkTheAnswerTheMetaTagsTheBytesInThatOrder) {
    // The lone byte E9 at the end makes these bytes invalid as UTF-8, so without any declaration
    // they come out as windows-1252. The tag names a third encoding, which shows whether it was
    // heeded.
    const std::string latin = "caf\xE9", meta = "<meta charset=iso-8859-2>";
    // Strings that hold a zero byte are given their length, as they would otherwise end there.
    // Some literals are split after a hex escape, which would take a following "a" as one more
    // digit. An unknown label in the content type gives way to the tag. A tag after 1024 spaces
    // comes too late, while after 1000 it counts: its label ends at byte 1000 + 24 = 1024.
    for (const auto& [bytes, contentType, encoding] : std::vector<Declared>{
             {"\xEF\xBB\xBF" + latin, "text/html; charset=shift_jis", "UTF-8"},
             {std::string("\xFF\xFE"
                          "a\0",
                          4) +
                  meta,
              "text/html; charset=big5", "UTF-16LE"},
             {std::string("\xFE\xFF\0a", 4), "", "UTF-16BE"},
             {meta + latin, "text/html; charset=\"Shift_JIS\"", "Shift_JIS"},
             {meta + latin, "text/html;charset=x-sjis;format=flowed", "Shift_JIS"},
             {meta + latin, "text/html; CHARSET = 'gb2312' ", "GBK"},
             {meta + latin, "text/html; charset=no-such-thing", "ISO-8859-2"},
             {meta + latin, "text/html", "ISO-8859-2"},
             {"<html><head><META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=euc-jp'>", "", "EUC-JP"},
             {"<meta content=\"text/html;charset=EUC-KR\" http-equiv=content-type>", "", "EUC-KR"},
             // Without the http-equiv, a content declares nothing.
             {"<meta content='charset=euc-kr'>" + latin, "", "windows-1252"},
             {"<meta name=x charset=' latin1 '><meta charset=big5>", "", "windows-1252"},
             {"<!-- <meta charset=big5> -->" + latin, "", "windows-1252"},
             {"<div title='<meta charset=big5>'>" + latin, "", "windows-1252"},
             {"<meta charset=utf-16>" + latin, "", "UTF-8"},
             {std::string(1024, ' ') + meta + latin, "", "windows-1252"},
             {std::string(1000, ' ') + meta + latin, "", "ISO-8859-2"},
             {"caf\xC3\xA9 \xE6\x97\xA5", "text/html", "UTF-8"},
             {latin, "", "windows-1252"},
             {"ascii", "text/html; charset=ascii", "windows-1252"},
             {"\xC3\xA9", "text/html; charset=latin1", "windows-1252"},
             {"x", "text/html; charset=iso-8859-9", "windows-1254"},
         }) {
        // Shortened, as two of the pages begin with a thousand spaces or more.
        SCOPED_TRACE(bytes.substr(0, 80) + " | " + contentType);
        EXPECT_EQ(pageEncoding(bytes, contentType), encoding);
    }
}

struct Encoded {
    std::string_view charset;
    std::string bytes;
    std::string text;
};

TEST(PageEncoding, PagesAreDecodedWithReplacementMarksForWhatIsNoCharacter) {
    // A byte that stands for no character becomes one U+FFFD, and reading goes on after it. In
    // Shift_JIS, 93 wants a second byte that a space can't be, so the space is kept as itself. The
    // UTF-16 row holds D83D and DE00, a surrogate pair that makes one character.
    for (const auto& [charset, bytes, text] : std::vector<Encoded>{
             {"windows-1252", "\x80 caf\xE9 \x93q\x94 \x81", "€ café “q” \u0081"},
             {"iso-8859-2", "\xB1\xE6\xEA", "ąćę"},
             {"iso-8859-5", "\xBF\xE0\xD8\xD2\xD5\xE2", "Привет"},
             {"iso-8859-7", "\xE1\xE2\xAE", "αβ\uFFFD"},
             {"shift_jis", "\x93\xFA\x96\x7B\x8C\xEA \xB1\x5C", "日本語 ｱ\\"},
             {"euc-jp", "\xC6\xFC\xCB\xDC\xB8\xEC", "日本語"},
             {"euc-kr", "\xC7\xD1\xB1\xB9\xBE\xEE", "한국어"},
             {"gbk", "\xD6\xD0\xCE\xC4\x80", "中文€"},
             {"gb18030", "\x81\x30\x81\x30\x90\x30\x81\x30", "\u0080\U00010000"},
             {"big5", "\xA4\xA4\xA4\xE5", "中文"},
             {"utf-16le",
              std::string("\x3D\xD8\x00\xDE"
                          "a\0",
                          6),
              "\U0001F600a"},
             // A lead byte whose trail is no trail, and a character that the end of the page cuts off.
             {"shift_jis", "\x93 a\x93", "\uFFFD a\uFFFD"},
             {"utf-8", "a\xFF", "a\uFFFD"},
         }) {
        SCOPED_TRACE(charset);
        const std::string decoded = decodedPage(bytes, "text/html; charset=" + std::string(charset));
        EXPECT_EQ(decoded, text);
        // One byte becomes at most three: the FF in the last row turns into the three bytes of
        // U+FFFD, and 80 in windows-1252 into those of the euro sign.
        EXPECT_LE(decoded.size(), 3 * bytes.size());
    }
    // The mark is enough to tell the encoding, and is no part of the text.
    EXPECT_EQ(decodedPage("\xEF\xBB\xBF"
                          "a",
                          ""),
              "a");
    // The mark wins over the declared utf-8 here as well, so 00 61 is read as one UTF-16 unit.
    EXPECT_EQ(decodedPage(std::string("\xFE\xFF\0a", 4), "text/html; charset=utf-8"), "a");
}

} // namespace
