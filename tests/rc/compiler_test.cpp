/*
 * Feeds small resource scripts, held as strings, to the compiler and compares what comes out,
 * field by field, with the expected ids, flags, styles and texts. Scripts pass through compile or
 * compileFiles, and included files and pictures come from the same map as main.rc. A test then
 * takes the first resource of a kind with the only template, or reads the script's strings and
 * resources directly. A bad script raises CompileError, which errorOf turns into a message for the
 * error tests to search.
 */
#include "tests/rc/compile_helpers.h"

#include <gtest/gtest.h>

namespace rc::test {
namespace {

using w16::res::AccelEntry;

TEST(RcMenu, PopupsItemsSeparatorsAndOptions) {
    // In a raw string \t reaches the compiler as a backslash and a t. The expected text holds a
    // real tab, so the escape is tested as well. The script also mixes braces with BEGIN and END,
    // and leaves out the comma before INACTIVE, all of which must be accepted.
    Script script = compile(R"(
        Main MENU
        BEGIN
            POPUP "&File"
            {
                MENUITEM "&Open\tCtrl+O", 10
                MENUITEM SEPARATOR
                MENUITEM "&Quiet", 11, CHECKED, GRAYED
                MENUITEM "Off", 12 INACTIVE
                POPUP "&More"
                BEGIN
                    MENUITEM "Deep", 13, MENUBREAK
                END
            }
            POPUP "&Help", HELP
            BEGIN
                MENUITEM "&About", 20
            END
        END)");
    // The reference points into script, so the script has to be kept in a variable; calling this
    // on the result of compile directly would leave it dangling.
    const Menu& menu = only<Menu>(script);
    ASSERT_EQ(menu.items.size(), 2u);
    const MenuItem& file = menu.items[0];
    EXPECT_EQ(file.text, "&File");
    EXPECT_EQ(file.flags, 0x0010);
    ASSERT_EQ(file.children.size(), 5u);
    struct Expected {
        uint16_t flags, id;
        const char* text;
    };
    // CHECKED (0x0008) and GRAYED (0x0001) add up to 0x0009, and INACTIVE is 0x0002. Separators
    // and popups have no command, so their id is 0.
    const Expected items[] = {
        {0x0000, 10, "&Open\tCtrl+O"}, {0x0800, 0, ""}, {0x0009, 11, "&Quiet"}, {0x0002, 12, "Off"}, {0x0010, 0, "&More"},
    };
    for (size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file.children[i].flags, items[i].flags);
        EXPECT_EQ(file.children[i].id, items[i].id);
        EXPECT_EQ(file.children[i].text, items[i].text);
    }
    // The nested popup is the fifth child, index 4, and keeps its own items; they do not count
    // among the five of "&File".
    ASSERT_EQ(file.children[4].children.size(), 1u);
    EXPECT_EQ(file.children[4].children[0].flags, 0x0040);
    EXPECT_EQ(menu.items[1].flags, 0x4010); // HELP puts it at the right end
    EXPECT_EQ(menu.items[1].children[0].id, 20);
}

TEST(RcAccelerators, KeysAndFlags) {
    Script script = compile(R"(
        Keys ACCELERATORS
        BEGIN
            "N", 101, VIRTKEY, ALT
            VK_F4, 402, VIRTKEY, SHIFT
            VK_F5, 403, VIRTKEY, CONTROL, NOINVERT
            "a", 404
            "^C", 405
            65, 406, ASCII, ALT
            "7", 407, VIRTKEY
        END)");
    const std::vector<AccelEntry>& entries = only<Accelerators>(script).entries;
    // VIRTKEY is 0x01, NOINVERT 0x02, SHIFT 0x04, CONTROL 0x08 and ALT 0x10, so F5 with CONTROL
    // and NOINVERT is 0x01 + 0x02 + 0x08 = 0x0B. A quoted key without VIRTKEY is a plain character
    // with flags 0. "^C" means the control character, 'C' - '@' = 0x43 - 0x40 = 3.
    const AccelEntry expected[] = {
        {0x11, 'N', 101}, {0x05, 0x73, 402}, {0x0B, 0x74, 403}, {0x00, 'a', 404},
        {0x00, 3, 405},   {0x10, 65, 406},   {0x01, '7', 407},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].flags, expected[i].flags);
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].cmd, expected[i].cmd);
    }
}

TEST(RcDialog, HeaderStatements) {
    // An empty string or 0 is what the dialog must hold when the header has no such statement.
    struct Case {
        const char* header;
        uint32_t style;
        const char* caption;
        uint16_t pointSize;
        const char* face;
        const char* menu;
        const char* windowClass;
    };
    // The default 0x80880000 is WS_POPUP, WS_BORDER and WS_SYSMENU. CAPTION adds 0x00C00000, which
    // already contains the border bit, so the result is 0x80C80000. A STYLE statement replaces the
    // default, so the system menu goes, but CAPTION still adds its bits: 0x80C00000. FONT adds
    // DS_SETFONT, 0x40. A menu given by number is kept as text with a '#', so 7 becomes "#7".
    const Case cases[] = {
        // Without STYLE a dialog is a bordered popup with a system menu.
        {"", 0x80880000, "", 0, "", "", ""},
        {"CAPTION \"Hi\"", 0x80C80000, "Hi", 0, "", "", ""},
        {"STYLE WS_POPUP | DS_MODALFRAME\nFONT 8, \"Helv\"", 0x80000040 | 0x80, "", 8, "Helv", "", ""},
        {"STYLE WS_POPUP\nCAPTION \"T\"\nMENU Bar\nCLASS \"Mine\"", 0x80C00000, "T", 0, "", "Bar", "Mine"},
        {"STYLE WS_POPUP\nMENU 7", 0x80000000, "", 0, "", "#7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // The header goes between the DIALOG line and BEGIN, where these statements belong.
        // Position and size are the same in all cases and are compared with fixed numbers below.
        Script script = compile(std::string("D DIALOG 1, 2, 30, 40\n") + c.header + "\nBEGIN\nEND\n");
        const Dialog& dialog = only<Dialog>(script);
        EXPECT_EQ(dialog.style, c.style);
        EXPECT_EQ(dialog.x, 1);
        EXPECT_EQ(dialog.y, 2);
        EXPECT_EQ(dialog.cx, 30);
        EXPECT_EQ(dialog.cy, 40);
        EXPECT_EQ(dialog.caption, c.caption);
        EXPECT_EQ(dialog.pointSize, c.pointSize);
        EXPECT_EQ(dialog.faceName, c.face);
        EXPECT_EQ(dialog.menu, c.menu);
        EXPECT_EQ(dialog.windowClass, c.windowClass);
    }
}

TEST(RcDialog, ControlsTakeTheirClassAndDefaultStyle) {
    struct Case {
        const char* statement;
        const char* className;
        const char* text;
        // The complete style, compared for equality, so a default bit too many fails as surely as
        // one too few.
        uint32_t style;
    };
    // Every control is WS_CHILD | WS_VISIBLE (0x50000000) plus its own defaults.
    const Case cases[] = {
        {"LTEXT \"L\", 9, 1, 2, 3, 4", "STATIC", "L", 0x50020000},
        {"RTEXT \"R\", 9, 1, 2, 3, 4", "STATIC", "R", 0x50020002},
        {"CTEXT \"C\", 9, 1, 2, 3, 4", "STATIC", "C", 0x50020001},
        {"EDITTEXT 9, 1, 2, 3, 4", "EDIT", "", 0x50810000},
        {"EDITTEXT 9, 1, 2, 3, 4, ES_RIGHT", "EDIT", "", 0x50810002},
        {"PUSHBUTTON \"P\", 9, 1, 2, 3, 4", "BUTTON", "P", 0x50010000},
        {"DEFPUSHBUTTON \"D\", 9, 1, 2, 3, 4", "BUTTON", "D", 0x50010001},
        {"DEFPUSHBUTTON \"D\", 9, 1, 2, 3, 4, WS_DISABLED", "BUTTON", "D", 0x58010001},
        {"GROUPBOX \"G\", 9, 1, 2, 3, 4", "BUTTON", "G", 0x50000007},
        {"CHECKBOX \"X\", 9, 1, 2, 3, 4", "BUTTON", "X", 0x50010002},
        {"AUTOCHECKBOX \"X\", 9, 1, 2, 3, 4", "BUTTON", "X", 0x50010003},
        {"RADIOBUTTON \"O\", 9, 1, 2, 3, 4", "BUTTON", "O", 0x50010004},
        {"AUTORADIOBUTTON \"O\", 9, 1, 2, 3, 4, WS_GROUP", "BUTTON", "O", 0x50030009},
        {"COMBOBOX 9, 1, 2, 3, 4", "COMBOBOX", "", 0x50010001},
        {"COMBOBOX 9, 1, 2, 3, 4, CBS_DROPDOWNLIST | WS_VSCROLL", "COMBOBOX", "", 0x50210003},
        {"SCROLLBAR 9, 1, 2, 3, 4", "SCROLLBAR", "", 0x50000000},
        {"SCROLLBAR 9, 1, 2, 3, 4, SBS_VERT", "SCROLLBAR", "", 0x50000001},
        {"ICON \"Pic\", 9, 1, 2", "STATIC", "Pic", 0x50000003},
        {"ICON Pic, 9, 1, 2, 3, 4, WS_BORDER", "STATIC", "Pic", 0x50800003},
        {"ICON 12, 9, 1, 2", "STATIC", "#12", 0x50000003},
        {"CONTROL \"B\", 9, \"BUTTON\", BS_OWNERDRAW, 1, 2, 3, 4", "BUTTON", "B", 0x5000000B},
        {"CONTROL \"\", 9, STATIC, SS_BLACKFRAME | WS_GROUP, 1, 2, 3, 4", "STATIC", "", 0x50020007},
        {"CONTROL \"x\", 9, \"MyClass\", 0x1234, 1, 2, 3, 4", "MyClass", "x", 0x50001234},
        // NOT takes bits away from the defaults.
        {"EDITTEXT 9, 1, 2, 3, 4, NOT WS_TABSTOP | ES_CENTER", "EDIT", "", 0x50800001},
        {"CONTROL \"\", 9, \"EDIT\", NOT WS_VISIBLE, 1, 2, 3, 4", "EDIT", "", 0x40000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // Each statement becomes the one control of its own dialog. Id 9 and position 1, 2 are
        // shared by all cases; width and height are not compared, since the short ICON form leaves
        // them out.
        Script script = compile(std::string("D DIALOG 0, 0, 9, 9\nBEGIN\n") + c.statement + "\nEND\n");
        const Dialog& dialog = only<Dialog>(script);
        ASSERT_EQ(dialog.items.size(), 1u);
        const DialogItem& item = dialog.items[0];
        EXPECT_EQ(item.className, c.className);
        EXPECT_EQ(item.text, c.text);
        // EDITTEXT starts as 0x50810000: the base, WS_BORDER (0x00800000) and WS_TABSTOP
        // (0x00010000). NOT WS_TABSTOP | ES_CENTER takes the tab stop away and adds 1, giving
        // 0x50800001. COMBOBOX starts with type 1, and 1 | 3 is 3, so CBS_DROPDOWNLIST replaces
        // the type. CONTROL has no defaults beyond the base, and NOT can remove even WS_VISIBLE
        // from that.
        EXPECT_EQ(item.style, c.style);
        EXPECT_EQ(item.id, 9);
        EXPECT_EQ(item.x, 1);
        EXPECT_EQ(item.y, 2);
    }
}

TEST(RcDialog, PositionsAndIdsAreExpressions) {
    Script script = compile(R"(
        #define BASE 100
        D DIALOG 0, 0, 9, 9
        BEGIN
            LTEXT "a", -1, -1, 2 + 3, 10 - 4, (1 | 2)
            LTEXT "b", BASE + 5, 0x10, 010, ~0xFFFFFFFE, 3
        END)");
    const Dialog& dialog = only<Dialog>(script);
    // An id is kept as an unsigned 16-bit number, so -1 becomes 0xFFFF, while the x beside it is
    // signed and stays -1.
    EXPECT_EQ(dialog.items[0].id, 0xFFFF);
    EXPECT_EQ(dialog.items[0].x, -1);
    EXPECT_EQ(dialog.items[0].y, 5);
    EXPECT_EQ(dialog.items[0].cx, 6);
    // (1 | 2) is 3: parentheses and the bitwise operators work in positions, not just in styles.
    EXPECT_EQ(dialog.items[0].cy, 3);
    EXPECT_EQ(dialog.items[1].id, 105);
    EXPECT_EQ(dialog.items[1].x, 16);
    // The complement is taken in 32 bits: ~0xFFFFFFFE leaves the lowest bit alone, which is 1.
    EXPECT_EQ(dialog.items[1].cx, 1);
}

TEST(RcStringTable, IdsTextsAndEscapes) {
    // The comma after an id may be left out, a doubled quote stands for one quote, and
    // neighbouring literals are joined.
    Script script = compile(R"(
        #define IDS_TWO 2
        STRINGTABLE DISCARDABLE
        BEGIN
            1, "one"
            IDS_TWO "two ""quoted"" \\ back\tslash"
            300 "가각"
            301 "first line\n"
                "second line"
        END)");
    ASSERT_EQ(script.strings.size(), 4u);
    EXPECT_EQ(script.strings.at(1), "one");
    EXPECT_EQ(script.strings.at(2), "two \"quoted\" \\ back\tslash");
    // The script is UTF-8, but string tables are stored as Johab with two bytes for a syllable, so
    // two syllables make these four bytes.
    EXPECT_EQ(script.strings.at(300), "\x88\x61\x88\x62");
    // The line break comes from the \n escape; the break between the two literals in the script
    // adds nothing.
    EXPECT_EQ(script.strings.at(301), "first line\nsecond line");
}

TEST(RcPreprocessor, IncludeDefineConditionalsAndComments) {
    // The script begins with a UTF-8 byte order mark, which has to be skipped for the first
    // #include to be recognised. <more.h> is found as inc/more.h, because compileFiles names "inc"
    // as the include folder. ID_B is defined across a continued line and then undefined. The
    // branches with "never" and #error must be passed over.
    Script script = compileFiles({
        {"main.rc", "\xEF\xBB\xBF#include \"ids.h\"\n"
                    "#include <more.h>\n"
                    "/* a block\n   comment */\n"
                    "#ifdef ID_A\n"
                    "STRINGTABLE { ID_A, \"a\" }  // kept\n"
                    "#else\n"
                    "STRINGTABLE { 99, \"never\" }\n"
                    "#endif\n"
                    "#ifndef ID_A\n"
                    "#error not reached\n"
                    "#endif\n"
                    "#undef ID_B\n"
                    "#ifdef ID_B\n"
                    "STRINGTABLE { 98, \"never\" }\n"
                    "#endif\n"
                    "STRINGTABLE { ID_C, \"c\" }\n"},
        {"ids.h", "#pragma once\n#ifndef IDS_H\n#define IDS_H\n#define ID_A 5\n#define ID_B \\\n  6\n#endif\n"},
        {"inc/more.h", "#define ID_C (ID_A + 1) // from the include folder\n"},
    });
    // Exactly two strings shows that 98 and 99 from the skipped branches were left out.
    ASSERT_EQ(script.strings.size(), 2u);
    EXPECT_EQ(script.strings.at(5), "a");
    // ID_C stands for (ID_A + 1), and ID_A is 5, so the id is 6. This needs macros inside a macro
    // to be expanded, and the comment after the definition to be dropped from it.
    EXPECT_EQ(script.strings.at(6), "c");
}

std::string rows(int count, const std::string& row) {
    std::string text;
    // Each row gets its own line end, the last one too: rows(2, "ab") is "ab\nab\n".
    for (int i = 0; i < count; ++i) text += row + "\n";
    return text;
}

TEST(RcResources, NamedAndNumberedResourcesOfEachKind) {
    // A dialog and an icon can both be called Named, as names have to differ only within one kind.
    // IDD_NUM is a macro, so that resource is known by the number 42 and not by a name. The icon
    // text needs 32 rows of 32 characters, since no other size is accepted for icons.
    Script script = compileFiles({
        {"main.rc", "#define IDD_NUM 42\n"
                    "Named DIALOG 0, 0, 9, 9 BEGIN END\n"
                    "IDD_NUM DIALOG 0, 0, 9, 9 BEGIN END\n"
                    "Pic BITMAP MOVEABLE \"pic.txt\"\n"
                    "Named ICON \"icon.txt\"\n"},
        {"pic.txt", "size 2 1\ncolour r red\ncolour w white\npixels\nrw\n"},
        {"icon.txt", "size 32 32\ncolour - transparent\npixels\n" + rows(32, std::string(32, '-'))},
    });
    ASSERT_EQ(script.resources.size(), 4u);
    EXPECT_EQ(script.resources[0].name.text, "Named");
    EXPECT_TRUE(script.resources[1].name.isId);
    EXPECT_EQ(script.resources[1].name.id, 42);
    const Bitmap& bitmap = only<Bitmap>(script);
    EXPECT_EQ(bitmap.picture.width, 2);
    // Pixels are colour numbers, one byte each, in the order of the row: 'r' is red, 9, and 'w' is
    // white, 15.
    EXPECT_EQ(bitmap.picture.pixels, (std::vector<uint8_t>{9, 15}));
    EXPECT_EQ(only<Icon>(script).picture.pixels[0], w16::res::kPictureTransparent);
}

TEST(RcErrors, NameTheFileTheLineAndWhatWasExpected) {
    struct Case {
        // Must contain "main.rc": compileFiles starts from it, and the trace in the loop reads it
        // with at, which throws when the key is missing.
        Files files;
        // Searched for inside the full message, so it may stop early, as "expected GRAYED,
        // INACTIVE" does.
        const char* message;
    };
    const Case cases[] = {
        {{{"main.rc", "M MENU\nBEGIN\n  MENUITEM \"a\" 5\nEND\n"}}, "main.rc:3: expected ',' before the command id"},
        {{{"main.rc", "M MENU\nBEGIN\n  ITEM\nEND\n"}}, "main.rc:3: expected MENUITEM, POPUP or END, found 'ITEM'"},
        {{{"main.rc", "#define ID_NEW 101\nM MENU\nBEGIN\n  MENUITEM \"a\" ID_NEW\nEND\n"}},
         "main.rc:4: expected ',' before the command id, found '101' (from ID_NEW)"},
        {{{"main.rc", "M MENU\nBEGIN\n  MENUITEM \"a\", 5, BOLD\nEND\n"}}, "main.rc:3: expected GRAYED, INACTIVE"},
        {{{"main.rc", "M MENU\nBEGIN\n"}}, "main.rc:3: expected MENUITEM, POPUP or END, found the end of the file"},
        {{{"main.rc", "X WINDOW\n"}}, "main.rc:1: expected MENU, ACCELERATORS, DIALOG, BITMAP or ICON after 'X'"},
        {{{"main.rc", "D DIALOG 0, 0, 9\nBEGIN END"}}, "main.rc:2: expected ',' before the dialog's height"},
        {{{"main.rc", "D DIALOG 0,0,9,9\nSTYLE WS_POPUP | WS_FANCY\nBEGIN END"}},
         "main.rc:2: unknown name 'WS_FANCY' in a dialog style"},
        {{{"main.rc", "D DIALOG 0,0,9,9\nBEGIN\n LTEXT \"a\", 1, 2, 3, 4, 99999\nEND"}},
         "main.rc:3: the height is outside -32768..32767"},
        {{{"main.rc", "D DIALOG 0,0,9,9\nBEGIN\n SLIDER 1, 2, 3, 4, 5\nEND"}},
         "main.rc:3: expected a control or END, found 'SLIDER'"},
        {{{"main.rc", "D DIALOG 0,0,9,9\nCAPTION \"\xE2\x82\xA9\"\nBEGIN END"}},
         "main.rc:2: text \"\xE2\x82\xA9\" has characters outside the ANSI character set"},
        {{{"main.rc", "A ACCELERATORS\nBEGIN\n \"a\", 1, VIRTKEY\nEND"}}, "main.rc:3: a VIRTKEY key in quotes"},
        {{{"main.rc", "A ACCELERATORS\nBEGIN\n \"A\", 1, SHIFT\nEND"}}, "main.rc:3: SHIFT and CONTROL need VIRTKEY"},
        {{{"main.rc", "A ACCELERATORS\nBEGIN\n \"AB\", 1\nEND"}}, "main.rc:3: expected one ASCII character"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND"}}, "main.rc:4: string 1 is defined twice"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n 1 \"\xE2\x98\x83\"\nEND"}}, "main.rc:3: string 1 has characters that Johab lacks"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n 1 \"open\nEND"}}, "main.rc:3: string not closed"},
        {{{"main.rc", "STRINGTABLE\nBEGIN\n 1 \"\\q\"\nEND"}}, "main.rc:3: unknown escape \\q in string"},
        {{{"main.rc", "M MENU BEGIN END\nm MENU BEGIN END\n"}},
         "main.rc:2: resource m is defined twice (first at main.rc:1)"},
        {{{"main.rc", "\n#include \"missing.h\"\n"}}, "main.rc:2: cannot find the file \"missing.h\""},
        {{{"main.rc", "#include \"ids.h\"\n"}, {"ids.h", "\n\n#define X(a) a\n"}},
         "ids.h:3: #define with parameters is not supported"},
        {{{"main.rc", "#ifdef X\n"}}, "main.rc:1: #ifdef without #endif"},
        {{{"main.rc", "#endif\n"}}, "main.rc:1: #endif without #ifdef"},
        {{{"main.rc", "#if 1\n"}}, "main.rc:1: unsupported directive #if"},
        {{{"main.rc", "/* open\n\n"}}, "main.rc:1: comment not closed"},
        {{{"main.rc", "M MENU BEGIN MENUITEM \"a\", 0x1FFFFFFFF END"}}, "main.rc:1: number does not fit in 32 bits"},
        {{{"main.rc", "M MENU BEGIN MENUITEM \"a\", 12ab END"}}, "main.rc:1: malformed number '12a'"},
        {{{"main.rc", "\n M MENU BEGIN MENUITEM \"a\", 1 ; END"}}, "main.rc:2: unexpected character ';'"},
        {{{"main.rc", "B BITMAP \"p.txt\""}, {"p.txt", "size 2 2\ncolour r red\npixels\nrr\nrx\n"}},
         "p.txt:5: character 'x' has no colour"},
        {{{"main.rc", "B BITMAP \"p.txt\""}, {"p.txt", "size 2 2\ncolour r red\npixels\nrrr\n"}},
         "p.txt:4: expected a row of 2 characters, found 3"},
        {{{"main.rc", "B BITMAP \"p.txt\""}, {"p.txt", "size 1 2\ncolour r red\npixels\nr\n"}},
         "p.txt:4: expected 2 rows, found 1"},
        {{{"main.rc", "B BITMAP \"p.txt\""}, {"p.txt", "size 1 1\ncolour - transparent\n"}},
         "p.txt:2: unknown colour 'transparent': only icons have transparent pixels"},
        {{{"main.rc", "B ICON \"p.txt\""}, {"p.txt", "size 16 16\n"}}, "p.txt:1: an icon is 32 x 32 pixels"},
        {{{"main.rc", "B BITMAP \"p.txt\""}, {"p.txt", "colour r rose\n"}}, "p.txt:1: unknown colour 'rose'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.at("main.rc"));
        // A script that compiles gives "", in which no message is found, so an error that is not
        // raised fails the case too. The script is compiled again on failure to show the actual
        // message.
        EXPECT_NE(errorOf(c.files).find(c.message), std::string::npos) << errorOf(c.files);
    }
}

TEST(RcErrors, MacroThatNamesItselfStopsExpanding) {
    // LOOP expands to itself, so expansion without a stop would never end. The name has to be left
    // as it is and then reported as unknown where an id is wanted.
    EXPECT_NE(errorOf({{"main.rc", "#define LOOP LOOP\nSTRINGTABLE { LOOP, \"x\" }\n"}}).find("unknown name 'LOOP'"),
              std::string::npos);
}

} // namespace
} // namespace rc::test
