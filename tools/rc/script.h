// A compiled resource script: what the parser produces and the emitter writes out.
// Texts are already in the bytes the program sees (ANSI, or Johab for strings).
#pragma once

#include "tools/rc/diagnostics.h"
#include "platform/user/resources/resource_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace rc {

// A resource name: a text, or an integer id when isId is set.
struct Name {
    std::string text;
    uint16_t id = 0;
    bool isId = false;
};

struct MenuItem {
    uint16_t flags = 0;
    uint16_t id = 0;
    std::string text;
    std::vector<MenuItem> children;
};

struct Menu {
    std::vector<MenuItem> items;
};

struct Accelerators {
    std::vector<w16::res::AccelEntry> entries;
};

struct DialogItem {
    std::string className;
    std::string text;
    uint16_t id = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;
};

struct Dialog {
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string menu; // empty: none
    std::string windowClass; // empty: the dialog class
    uint16_t pointSize = 0;
    std::string faceName; // empty: no FONT statement
    std::vector<DialogItem> items;
};

struct Picture {
    int16_t width = 0, height = 0;
    std::vector<uint8_t> pixels; // palette indices, or kPictureTransparent
};

struct Bitmap {
    Picture picture;
};

struct Icon {
    Picture picture;
};

struct Resource {
    Name name;
    SourcePos pos;
    std::variant<Menu, Accelerators, Dialog, Bitmap, Icon> body;
};

struct Script {
    std::vector<Resource> resources;
    std::map<uint16_t, std::string> strings;
};

} // namespace rc
