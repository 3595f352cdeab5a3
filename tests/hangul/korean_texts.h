// The program's Korean texts as the dialogs get them: the string table entries of
// resources/strings_ko.rc and the built-in harmony assessments, in Johab.
#pragma once

#include <map>
#include <string>

// Johab from UTF-8 through iconv.
std::string toJohab(const std::string& utf8);

// id -> Johab text, read from the resource script's `id, "text"` lines.
std::map<int, std::string> koreanStrings();
