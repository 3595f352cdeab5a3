// Texts of a script are UTF-8; the program sees menu and dialog texts in the ANSI
// character set (Windows-1252) and string-table texts in Johab.
#pragma once

#include <optional>
#include <string>

namespace rc {

// Nothing when the text holds a character the set lacks, or is not valid UTF-8.
std::optional<std::string> ToAnsi(const std::string& utf8);

// ASCII bytes are kept as they are (glibc's Johab table has no backslash: it reads
// 0x5C as the won sign), everything else goes through iconv's "JOHAB".
std::optional<std::string> ToJohab(const std::string& utf8);

} // namespace rc
