#include "tests/hangul/korean_texts.h"

#include "platform/user/resources/resource_data.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>

std::map<int, std::string> koreanStrings() {
    std::map<int, std::string> strings;
    for (const w16::res::StringEntry& s : ProgramResources().strings)
        if (s.id <= 5 || (s.id >= 100 && s.id <= 126) || s.id == 200)
            strings[s.id] = s.text;
    return strings;
}

AreaUnits textAreaUnits(const char* dialog) {
    for (const auto& d : ProgramResources().dialogs)
        if (d.name.text && std::strcmp(d.name.text, dialog) == 0)
            for (const w16::res::DialogItemTemplate& item : d.data->items)
                if (item.id == 31000)
                    return {item.cx, item.cy};
    ADD_FAILURE() << "no text area in " << dialog;
    return {0, 0};
}
