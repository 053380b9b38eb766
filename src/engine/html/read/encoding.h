#pragma once

#include <string>
#include <string_view>

namespace engine {

// The encoding of a page's bytes, as browsers settle it: a byte-order mark; else the charset of the answer's
// Content-Type ("" when it had none); else a <meta charset> or http-equiv in the first 1,024 bytes; else UTF-8 if the
// bytes are valid UTF-8; else windows-1252. Labels are read as browsers read them, so that "latin1" and "ascii" name
// windows-1252 and "gb2312" names GBK; one that names no encoding known here is passed over. The name is the one
// that browsers give the encoding, such as "UTF-8", "Shift_JIS" or "windows-1252".
std::string_view pageEncoding(std::string_view bytes, std::string_view contentType);

// The text of the page in UTF-8, without its byte-order mark. What is no character of its encoding is shown as a
// replacement mark. Each byte of the page takes at most three bytes of the text.
std::string decodedPage(std::string_view bytes, std::string_view contentType);

} // namespace engine
