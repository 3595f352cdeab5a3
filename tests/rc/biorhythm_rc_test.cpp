// The compiled resources of the program against the values the program relies on.
#include "platform/user/resources/resources.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace w16::res {
namespace {

// SetUp registers the resources under this handle, and the lookups in the tests have to pass the
// same one.
constexpr HINSTANCE kInstance = 0x0007;

// Registered resources outlive a single test, so they are reset on both sides: before, to drop
// what an earlier test left behind, and after, so that later tests do not find the program's
// resources.
class ProgramResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetResources();
        RegisterResources(kInstance, ProgramResources());
    }
    void TearDown() override { ResetResources(); }
};

// Flattens a menu to "text=id" lines, popups as "[text]" before their items.
void flatten(std::span<const MenuItemTemplate> items, std::string& out) {
    // 0x0800 marks a separator, 0x0010 a popup and 0x4000 a popup placed at the right end of the
    // bar. Separators are tested first, so their text and id do not reach the output.
    for (const MenuItemTemplate& item : items) {
        if (item.flags & 0x0800) {
            out += "-\n";
        } else if (item.flags & 0x0010) {
            out += std::string("[") + item.text + ((item.flags & 0x4000) ? "|help" : "") + "]\n";
            // The items of a popup follow its title, and "[end]" closes it. Without that line
            // "&Partner=202" would read as part of the "[&View]" popup, though it comes after it
            // in "[&Analyze]".
            flatten(item.children, out);
            out += "[end]\n";
        } else {
            out += std::string(item.text) + "=" + std::to_string(item.id) + "\n";
        }
    }
}

TEST_F(ProgramResourcesTest, FrameMenuHasEveryCommand) {
    const MenuTemplate* menu = FindMenu(kInstance, "BiorhythmMenu");
    ASSERT_NE(menu, nullptr);
    std::string text;
    flatten(menu->items, text);
    // One string checks order, nesting, texts and ids together, so adding, moving or renaming a
    // menu item means changing it here too. "Show &tool" sits in the Control popup, although its
    // id 405 follows on from the ids of the Window popup.
    EXPECT_EQ(text, "[&Curve]\n&New\tAlt+N=101\n&Birthday=102\n-\n&Print=103\nP&rinter setup...=104\n-\n"
                    "E&xit\tAlt+F4=105\n[end]\n"
                    "[&Analyze]\n[&View]\n&Body=2011\n&Feeling=2012\n&Intellect=2013\n-\n&All Curve=2014\n[end]\n"
                    "&Partner=202\n-\n&Information=203\n[end]\n"
                    "[Con&trol]\n&Color=301\n&Setting...=302\n-\nShow &tool=405\n[end]\n"
                    "[&Window]\n&Cascade\tShift+F5=401\n&Tile\tShift+F4=402\n&Arrange Icons=403\n-\nClose &all=404\n"
                    "[end]\n"
                    "[&Help|help]\n&Contents=501\n-\n&About Bio=502\n[end]\n");
}

TEST_F(ProgramResourcesTest, AcceleratorsGiveTheirCommands) {
    const AcceleratorTemplate* table = AcceleratorTable(LoadAccelerators(kInstance, "BIOKEYACCELERATOR"));
    ASSERT_NE(table, nullptr);
    struct Key {
        BYTE flags;
        WORD key, cmd;
    };
    // Entries are compared by position, so this list keeps the order of the table. The commands
    // are menu ids: Alt+N gives 101 like "&New", and Shift+F4 gives 402 like "&Tile".
    const Key keys[] = {
        {kAccelVirtKey | kAccelAlt, 'N', 101},
        {kAccelVirtKey | kAccelAlt, 0x73, 105},   // F4
        {kAccelVirtKey | kAccelShift, 0x74, 401}, // F5
        {kAccelVirtKey | kAccelShift, 0x73, 402},
    };
    // The loop uses the index of keys for table->entries as well, so a different size has to end
    // the test before anything is read past the end.
    ASSERT_EQ(table->entries.size(), std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->entries[i].flags, keys[i].flags);
        EXPECT_EQ(table->entries[i].key, keys[i].key);
        EXPECT_EQ(table->entries[i].cmd, keys[i].cmd);
    }
}

TEST_F(ProgramResourcesTest, DialogsHaveTheirCaptionSizeAndFont) {
    struct Dialog {
        const char* name;
        const char* caption;
        int16_t cx, cy;
        const char* face; // null: the system font
    };
    // Captions are compared character by character, so the trailing space in "Setting Biorhythm "
    // counts. Sizes are in dialog units, which scale with the dialog's font, and not in pixels.
    const Dialog dialogs[] = {
        {"Tools", "Tools", 112, 96, "Helv"},
        {"NewPrediction", "New Prediction", 145, 74, nullptr},
        {"BirthdayDlg", "Birthday", 143, 62, nullptr},
        {"Lunar", "Lunar Birthday", 150, 80, "Helv"},
        {"Partner", "Partner's Birthday", 147, 90, "Helv"},
        {"Harmony", "Harmony", 173, 169, "Helv"},
        {"Harmony2", "Harmony", 218, 196, "Helv"},
        {"DayInform", "Day Infomation", 159, 100, "Helv"},
        {"Inform", "Information", 129, 130, "Helv"},
        {"HelpBio", "Help Biorhythm", 188, 125, nullptr},
        {"AboutBioDlg", "About Biorhythm", 136, 119, nullptr},
        {"ColorCtrl", "Set Biograph Color", 160, 99, "Helv"},
        {"Setting", "Setting Biorhythm ", 141, 119, "Helv"},
        {"PrintBio", "Biorhythm Printing Job", 160, 94, "Helv"},
        {"PrintAbort", "bio - printing", 132, 64, "Helv"},
        {"FormBuilder", "Form Builder", 200, 174, "Helv"},
        {"DetailSet", "Detail setting", 236, 186, "Helv"},
        {"SetupPrinter", "Select Printer", 200, 64, "Helv"},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        const DialogTemplate* dialog = FindDialog(kInstance, d.name);
        // A missing dialog ends the whole test, because the lines below read through the pointer.
        // Dialogs further down the list are then not checked in that run.
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->caption, d.caption);
        EXPECT_EQ(dialog->cx, d.cx);
        EXPECT_EQ(dialog->cy, d.cy);
        EXPECT_TRUE(dialog->style & 0x80000000) << "a popup";
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. Comparing with the full value demands
        // both, where a test for non-zero would let a dialog with just a border through.
        EXPECT_EQ(dialog->style & 0x00C00000, 0x00C00000u) << "a caption";
        if (d.face) {
            EXPECT_STREQ(dialog->faceName, d.face);
            EXPECT_EQ(dialog->pointSize, 8);
        } else {
            // No face means that the template names no font at all; the point size is then left
            // unchecked.
            EXPECT_EQ(dialog->faceName, nullptr);
        }
    }
    // Dialogs that only OK may close have no system menu; Tools has no close box either.
    for (const char* name : {"Tools", "Setting", "Inform", "HelpBio", "AboutBioDlg", "DayInform", "Harmony"})
        EXPECT_FALSE(FindDialog(kInstance, name)->style & 0x00080000) << name;
    EXPECT_TRUE(FindDialog(kInstance, "PrintAbort")->style & 0x10000000) << "visible when made";
}

// What is expected of one control. findItem reads id and, when id is -1, text, which must then not
// be null; the other fields are for the test to compare. That is why a search by id can leave them
// null or zero.
struct Control {
    const char* dialog;
    int id;             // -1 with text: the first control of that text
    const char* text;   // null: not checked
    const char* className;
    int16_t x, y, cx, cy;
    DWORD styleBits;    // bits that must be set
};

// Returns the first match in template order, or null. Controls that need no id of their own share
// -1, which the template holds as 0xFFFF, so these are told apart by their text. The result points
// into the dialog's items and must not be used after the template is gone.
const DialogItemTemplate* findItem(const DialogTemplate& dialog, const Control& c) {
    for (const DialogItemTemplate& item : dialog.items) {
        if (c.id != -1 && item.id == c.id) return &item;
        if (c.id == -1 && item.id == 0xFFFF && std::strcmp(item.text, c.text) == 0) return &item;
    }
    return nullptr;
}

// The low style bits mean something different for each window class: 0x0003 is a drop-down list on
// a COMBOBOX, an automatic check box on a BUTTON and an icon on a STATIC. A constant therefore
// makes sense only in a row with the matching class.
constexpr DWORD kEditRight = 0x0002, kVert = 0x0001, kDropList = 0x0003, kDefault = 0x0001;
constexpr DWORD kAutoCheck = 0x0003, kAutoRadio = 0x0009, kOwnerDraw = 0x000B, kGroupBox = 0x0007;
constexpr DWORD kBlackFrame = 0x0007, kBlackRect = 0x0004, kIcon = 0x0003, kRight = 0x0002, kCenter = 0x0001;
// kDisabled and kGroup are general window styles from the upper half of the word and fit any
// class, while kReadOnly belongs to EDIT. They can be combined with the class values above, as in
// kDefault | kDisabled.
constexpr DWORD kDisabled = 0x08000000, kGroup = 0x00020000, kReadOnly = 0x0800;

TEST_F(ProgramResourcesTest, ControlsSitWhereTheTemplatesPutThem) {
    // A row gives dialog, id, text and class, then x, y, cx and cy in dialog units, then the style
    // bits. PrintBio, PrintAbort, FormBuilder, DetailSet and SetupPrinter have no rows here;
    // PrintDialogsHoldTheirControls looks for their controls by id.
    const Control controls[] = {
        {"NewPrediction", -1, "Super User's Birthday   :", "STATIC", 9, 8, 80, 10, 0},
        {"NewPrediction", 30003, "", "EDIT", 93, 8, 43, 10, kEditRight | kReadOnly},
        {"NewPrediction", -1, "Forecast &Day", "BUTTON", 6, 24, 93, 40, kGroupBox},
        {"NewPrediction", 30000, "", "EDIT", 23, 40, 21, 11, kEditRight},
        {"NewPrediction", 1000, "", "SCROLLBAR", 81, 37, 10, 17, kVert},
        {"NewPrediction", 1, "OK", "BUTTON", 105, 30, 35, 12, kDefault},
        {"NewPrediction", 5024, "Set today", "BUTTON", 31, 58, 45, 10, 0},
        {"BirthdayDlg", 30002, "", "EDIT", 53, 20, 13, 12, 0},
        {"BirthdayDlg", 1000, "", "SCROLLBAR", 70, 16, 11, 19, kVert},
        {"BirthdayDlg", 2002, "", "COMBOBOX", 37, 46, 54, 46, kDropList},
        {"BirthdayDlg", 10003, "&Lunar ..", "BUTTON", 99, 46, 38, 12, 0},
        {"Lunar", -1, "Your Lunar-&Birthday", "BUTTON", 6, 7, 95, 45, kGroupBox},
        {"Lunar", 10004, "Convert to Solar", "BUTTON", 15, 45, 74, 14, 0},
        {"Lunar", 31000, "", "STATIC", 66, 64, 65, 11, 0},
        {"Lunar", 1, "OK", "BUTTON", 108, 12, 35, 15, kDefault | kDisabled},
        {"Lunar", 2, "Cancel", "BUTTON", 108, 36, 35, 15, 0},
        {"Tools", 30000, "", "EDIT", 70, 6, 32, 12, 0},
        {"Tools", 2002, "", "COMBOBOX", 12, 53, 66, 60, kDropList},
        {"Tools", 2004, "&C", "BUTTON", 82, 53, 18, 12, 0},
        {"Tools", 1, "OK", "BUTTON", 36, 78, 40, 14, kDefault},
        {"Partner", -1, "Your Partner's &Birthday :", "STATIC", 6, 11, 81, 10, 0},
        {"Partner", 30001, "", "EDIT", 112, 10, 14, 12, 0},
        {"Partner", 5041, "", "COMBOBOX", 79, 40, 63, 45, kDropList},
        {"Partner", 5042, "Show partner's biorhythm", "BUTTON", 6, 56, 108, 12, kAutoCheck},
        {"Partner", 10000, "&Help", "BUTTON", 102, 72, 35, 14, 0},
        {"Harmony", 31000, "", "STATIC", 2, 13, 169, 140, 0},
        {"Harmony", -1, "(Intellect)", "STATIC", 112, 3, 33, 8, kRight},
        {"Harmony", 31003, "100", "STATIC", 146, 4, 20, 8, kCenter},
        {"Harmony", 1, "OK", "BUTTON", 124, 155, 44, 12, kDefault},
        {"Harmony2", -1, "Feeling", "STATIC", 80, 4, 26, 9, 0},
        {"Harmony2", 31002, "100", "STATIC", 107, 4, 19, 8, kCenter},
        {"Harmony2", 1, "OK", "BUTTON", 170, 181, 44, 12, kDefault},
        {"DayInform", 31000, "", "STATIC", 3, 3, 153, 79, 0},
        {"DayInform", 1, "OK", "BUTTON", 60, 85, 38, 12, 0},
        {"Inform", -1, "BioIcon2", "STATIC", 7, 4, 0, 0, kIcon},
        {"Inform", -1, "Harmony ( Partner or Competitor ) ", "STATIC", 8, 49, 117, 10, 0},
        {"Inform", 31002, "", "STATIC", 70, 30, 50, 9, 0},
        {"Inform", 31005, "", "STATIC", 37, 76, 64, 9, kBlackFrame},
        {"Inform", 31008, "100%", "STATIC", 104, 88, 21, 8, 0},
        {"Inform", 10007, "if Lover", "BUTTON", 71, 115, 39, 11, 0},
        {"HelpBio", 31000, "", "STATIC", 3, 16, 182, 106, 0x000B},
        {"HelpBio", 5026, "&Usage", "BUTTON", 108, 2, 33, 12, 0},
        {"HelpBio", 1, "OK", "BUTTON", 149, 2, 30, 12, kDefault},
        {"AboutBioDlg", -1, "BioIcon", "STATIC", 11, 4, 0, 0, kIcon},
        {"AboutBioDlg", -1, "Orvantis\xAE", "STATIC", 35, 9, 84, 9, 0},
        {"AboutBioDlg", -1, "", "STATIC", 3, 68, 130, 1, kBlackRect},
        {"AboutBioDlg", 31003, "%sKB Free", "STATIC", 77, 95, 57, 9, 0},
        {"AboutBioDlg", 31005, "%d%% Free", "STATIC", 77, 106, 58, 9, 0},
        {"ColorCtrl", 5000, "&Body", "BUTTON", 8, 10, 33, 12, kAutoRadio | kGroup},
        {"ColorCtrl", 5002, "&Intellect", "BUTTON", 7, 44, 36, 12, kAutoRadio},
        {"ColorCtrl", 5511, "&Green", "STATIC", 51, 29, 21, 9, 0},
        {"ColorCtrl", 5012, "", "SCROLLBAR", 75, 45, 61, 10, 0},
        {"ColorCtrl", 31002, "", "STATIC", 139, 45, 16, 10, 0},
        {"ColorCtrl", 5020, "", "BUTTON", 53, 64, 93, 11, kOwnerDraw},
        {"ColorCtrl", 10001, "&Default", "BUTTON", 113, 82, 38, 13, 0},
        {"Setting", -1, "Bio&Screen Color", "BUTTON", 4, 4, 132, 29, kGroupBox},
        {"Setting", 6051, "White", "BUTTON", 25, 17, 38, 12, kAutoRadio | kGroup},
        {"Setting", 6064, "", "COMBOBOX", 76, 51, 60, 61, kDropList},
        {"Setting", 5027, "", "COMBOBOX", 85, 69, 51, 44, kDropList},
        {"Setting", 6062, "Save Information( *.ini)", "BUTTON", 4, 102, 90, 12, kAutoCheck},
        {"Setting", 1, "OK", "BUTTON", 96, 101, 34, 14, kDefault},
    };
    for (const Control& c : controls) {
        // Names the row in each failure message, since the expectations below are the same lines
        // for all rows.
        SCOPED_TRACE(testing::Message() << c.dialog << " control " << c.id << " " << (c.text ? c.text : ""));
        const DialogTemplate* dialog = FindDialog(kInstance, c.dialog);
        ASSERT_NE(dialog, nullptr);
        const DialogItemTemplate* item = findItem(*dialog, c);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->className, c.className);
        // A null passed to EXPECT_STREQ would demand a null text, while here it means that the
        // text does not matter.
        if (c.text) {
            EXPECT_STREQ(item->text, c.text);
        }
        EXPECT_EQ(item->x, c.x);
        EXPECT_EQ(item->y, c.y);
        EXPECT_EQ(item->cx, c.cx);
        EXPECT_EQ(item->cy, c.cy);
        // Demands the listed bits and allows others beside them, so a row with 0 accepts any
        // style.
        EXPECT_EQ(item->style & c.styleBits, c.styleBits);
        // 0x50000000 is WS_CHILD (0x40000000) plus WS_VISIBLE (0x10000000), and both must be set.
        EXPECT_EQ(item->style & 0x50000000, 0x50000000u) << "a visible child";
    }
}

TEST_F(ProgramResourcesTest, ControlsLieInsideTheirDialog) {
    // Goes through the program's own list of dialogs and not a list of names, so a dialog added
    // later is checked without a change here.
    for (const NamedResource<DialogTemplate>& entry : ProgramResources().dialogs) {
        const DialogTemplate& dialog = *entry.data;
        for (const DialogItemTemplate& item : dialog.items) {
            SCOPED_TRACE(testing::Message() << entry.name.text << " control " << item.id << " " << item.text);
            // A combo box's height includes its drop-down list, which may pass the edge.
            int bottom = std::strcmp(item.className, "COMBOBOX") == 0 ? item.y + 12 : item.y + item.cy;
            // A control may touch the edge: ending exactly at cx or cy passes. The combo box 2002
            // of Tools has y 53 and height 60, which would end at 113 in a dialog 96 high; with 12
            // for its height it ends at 65 and passes.
            EXPECT_GE(item.x, 0);
            EXPECT_GE(item.y, 0);
            EXPECT_LE(item.x + item.cx, dialog.cx);
            EXPECT_LE(bottom, dialog.cy);
        }
    }
}

TEST_F(ProgramResourcesTest, PrintDialogsHoldTheirControls) {
    struct Needed {
        const char* dialog;
        std::initializer_list<int> ids;
    };
    const Needed needed[] = {
        {"PrintBio", {31000, 31001, 31002, 1, 2, 5022}},
        {"PrintAbort", {31000, 31001, 2}},
        {"FormBuilder", {31000, 31001, 30000, 30001, 30002, 7001, 7002, 7003, 7004, 7000, 1, 2, 5025}},
        {"DetailSet", {7006,  7007,  7008,  7009,  7010,  30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007,
                       30008, 30009, 30010, 30011, 30012, 30013, 30014, 30015, 30016, 10006, 10001, 1,     2}},
        {"SetupPrinter", {5021, 1, 2, 10005}},
    };
    for (const Needed& n : needed) {
        const DialogTemplate* dialog = FindDialog(kInstance, n.dialog);
        ASSERT_NE(dialog, nullptr) << n.dialog;
        for (int id : n.ids) {
            // Only the presence of the control is checked. No id in the lists is -1, so findItem
            // compares ids alone and the nulls and zeros are not looked at.
            Control wanted{n.dialog, id, nullptr, nullptr, 0, 0, 0, 0, 0};
            EXPECT_NE(findItem(*dialog, wanted), nullptr) << n.dialog << " control " << id;
        }
    }
    const DialogTemplate* abort = FindDialog(kInstance, "PrintAbort");
    const DialogItemTemplate* bar = findItem(*abort, {"PrintAbort", 31001, nullptr, nullptr, 0, 0, 0, 0, 0});
    EXPECT_EQ(bar->cx, 52);
    EXPECT_EQ(bar->cy, 9);
    // The low four bits hold one kind of static control as a number, not as separate flags, so
    // they are compared whole. kBlackRect, 0x0004, would fail here although its bit is part of
    // 0x0007.
    EXPECT_EQ(bar->style & 0xF, kBlackFrame);
}

TEST_F(ProgramResourcesTest, KoreanTextsAreJohabAndFitTheirBlocks) {
    // With 100 to 126 added below, 33 strings are checked. The length limit leaves room for the
    // ending null: 2999 bytes and the null fill a block of 3000.
    std::vector<UINT> ids = {1, 2, 3, 4, 5, 200};
    for (UINT id = 100; id <= 126; ++id) ids.push_back(id);
    for (UINT id : ids) {
        SCOPED_TRACE(id);
        const char* text = FindString(kInstance, id);
        ASSERT_NE(text, nullptr);
        // The dialogs load them into 3000-byte blocks.
        EXPECT_LT(std::strlen(text), 3000u);
        // Skips the ASCII characters, as a byte with the high bit set begins a Korean one. A text
        // without any stops at its ending null, which makes lead 0 and fails the range check.
        const char* korean = text;
        while (*korean && !(static_cast<unsigned char>(*korean) & 0x80)) ++korean;
        const unsigned char lead = static_cast<unsigned char>(*korean);
        // Johab syllables start with a byte from 0x84 to 0xD3. Text left in UTF-8 would be caught,
        // because its Korean syllables start with 0xEA to 0xED.
        EXPECT_TRUE(lead >= 0x84 && lead <= 0xD3) << "the first Korean character is a Johab syllable";
    }
}

TEST_F(ProgramResourcesTest, PicturesHaveTheirSizes) {
    for (const char* name : {"RArrow", "LArrow", "pRArrow", "pLArrow"}) {
        const PictureTemplate* bitmap = FindBitmap(kInstance, name);
        ASSERT_NE(bitmap, nullptr) << name;
        EXPECT_EQ(bitmap->width, 30);
        EXPECT_EQ(bitmap->height, 22);
    }
    for (const char* name : {"BioIcon", "HideBio", "BioPrint", "BioIcon2"}) {
        const PictureTemplate* icon = FindIcon(kInstance, name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->width, 32);
        EXPECT_EQ(icon->height, 32);
    }
    // The pressed arrows differ from the normal ones.
    const PictureTemplate* normal = FindBitmap(kInstance, "RArrow");
    const PictureTemplate* pressed = FindBitmap(kInstance, "pRArrow");
    // std::equal takes its length from the first picture alone, so the pressed arrow must have at
    // least as many pixels as the normal one. The loop above expects 30 x 22 of both.
    EXPECT_FALSE(std::equal(normal->pixels.begin(), normal->pixels.end(), pressed->pixels.begin()));
}

} // namespace
} // namespace w16::res
