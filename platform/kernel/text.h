// Byte-string helpers shared by the layer. Names in profiles, modules, file names and
// printer settings compare ignoring ASCII case only: bytes above 0x7F (Johab) compare exactly.
#pragma once

#include <string_view>

namespace w16 {

// Negative, zero or positive like strcmp, over ASCII-lowered bytes.
int CompareNoCase(std::string_view a, std::string_view b);
// Names are mostly spelt alike, which a plain comparison settles at once.
inline bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a == b || CompareNoCase(a, b) == 0);
}

} // namespace w16
