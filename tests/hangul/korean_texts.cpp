#include "tests/hangul/korean_texts.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <regex>

std::string toJohab(const std::string& utf8) {
    iconv_t cd = iconv_open("JOHAB", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8, out(utf8.size() * 2 + 1, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &src, &inLeft, &dst, &outLeft), static_cast<size_t>(-1)) << utf8;
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

namespace {

std::string unescape(const std::string& quoted) {
    std::string text;
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            const char e = quoted[++i];
            text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else if (quoted[i] == '"' && i + 1 < quoted.size() && quoted[i + 1] == '"') {
            text += '"';
            ++i;
        } else {
            text += quoted[i];
        }
    }
    return text;
}

} // namespace

std::map<int, std::string> koreanStrings() {
    std::ifstream in(STRINGS_KO_RC);
    EXPECT_TRUE(in) << STRINGS_KO_RC;
    const std::regex entry(R"re(^\s*(\d+)\s*,?\s*"(.*)"\s*$)re");
    std::map<int, std::string> strings;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, entry))
            strings[std::stoi(m[1])] = toJohab(unescape(m[2]));
    return strings;
}
