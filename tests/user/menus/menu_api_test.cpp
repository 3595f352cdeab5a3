// The menu data model through its API: building, editing by position and by command,
// state bits, submenus and their ownership, and menus loaded from resources.
#include "platform/user/menus/menu.h"
#include "platform/user/resources/resources.h"
#include "user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Menus and registered resources outlive a test body, so both are reset after each test. Without
// that, handles or a resource set from one test could be seen by the next.
class MenuApi : public ::testing::Test {
  protected:
    void TearDown() override {
        w16::menus::ResetMenus();
        w16::res::ResetResources();
    }

    static std::string text(HMENU menu, int position) {
        char buffer[64];
        GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
        return buffer;
    }

    // A separator made with command 0 is listed as 0 and a popup as 0xFFFF. For a bad handle the
    // count is -1, so the loop doesn't run and the list is empty.
    static std::vector<UINT> ids(HMENU menu) {
        std::vector<UINT> result;
        for (int16_t i = 0; i < GetMenuItemCount(menu); ++i) result.push_back(GetMenuItemID(menu, i));
        return result;
    }
};

TEST_F(MenuApi, AppendAndInsertPlaceItems) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 10, "&Ten"));
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 30, "&Thirty"));
    // Position 1 is the slot in front of "&Thirty", so the order becomes 10, 20, 30.
    ASSERT_TRUE(InsertMenu(menu, 1, MF_BYPOSITION | MF_STRING, 20, "T&wenty"));
    // With MF_BYCOMMAND the second argument names an existing command, not an index; the new item
    // goes in front of it.
    ASSERT_TRUE(InsertMenu(menu, 10, MF_BYCOMMAND | MF_STRING, 5, "Five"));  // before command 10
    ASSERT_TRUE(InsertMenu(menu, 0xFFFF, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));  // past the end appends
    EXPECT_EQ(ids(menu), (std::vector<UINT>{5, 10, 20, 30, 0}));
    EXPECT_EQ(text(menu, 2), "T&wenty");
    EXPECT_EQ(GetMenuState(menu, 4, MF_BYPOSITION), UINT(MF_SEPARATOR));
    // A position past the end appends, but a command that isn't found has no place to insert at,
    // so the call fails.
    EXPECT_FALSE(InsertMenu(menu, 99, MF_BYCOMMAND, 1, "missing"));
}

TEST_F(MenuApi, CallsOnBadHandlesAndPositionsFail) {
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "One");
    // The calls run while this array is being initialised, before the loop checks a single result.
    // They share one menu, so a call that wrongly succeeded could also change what the later ones
    // see.
    struct Case {
        const char* what;
        bool result;
    } cases[] = {
        {"append to no menu", AppendMenu(0x1234, MF_STRING, 1, "x") != 0},
        {"popup of no menu", AppendMenu(menu, MF_POPUP, 0x1234, "x") != 0},
        {"menu inside itself", AppendMenu(menu, MF_POPUP, menu, "x") != 0},
        {"bitmap item", AppendMenu(menu, MF_BITMAP, 2, "x") != 0},
        {"owner-drawn item", AppendMenu(menu, MF_OWNERDRAW, 2, "x") != 0},
        {"modify past the end", ModifyMenu(menu, 1, MF_BYPOSITION, 2, "x") != 0},
        {"delete a missing command", DeleteMenu(menu, 7, MF_BYCOMMAND) != 0},
        {"remove past the end", RemoveMenu(menu, 3, MF_BYPOSITION) != 0},
        {"destroy no menu", DestroyMenu(0x1234) != 0},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;
    // The failed calls must leave the menu as it was, with only "One" in it.
    EXPECT_EQ(GetMenuItemCount(menu), 1);
    EXPECT_EQ(GetMenuItemCount(0x1234), -1);
    EXPECT_EQ(GetMenuItemID(menu, 5), 0xFFFF);
    EXPECT_EQ(GetMenuItemID(menu, -1), 0xFFFF);
    EXPECT_EQ(GetSubMenu(menu, 0), 0);
    EXPECT_EQ(GetMenuState(menu, 9, MF_BYCOMMAND), 0xFFFF);
}

TEST_F(MenuApi, CommandsAreFoundInsideSubmenus) {
    // Builds a tree three levels deep: bar holds file, and file holds view. Command 2011 is two
    // submenus below the bar, and 202 is one below.
    HMENU bar = CreateMenu(), file = CreatePopupMenu(), view = CreatePopupMenu();
    AppendMenu(view, MF_STRING, 2011, "&Body");
    AppendMenu(file, MF_POPUP, view, "&View");
    AppendMenu(file, MF_STRING, 202, "&Partner");
    AppendMenu(bar, MF_POPUP, file, "&Analyze");
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(file, 0), view);
    EXPECT_EQ(GetMenuItemID(file, 0), 0xFFFF);  // a popup has no command

    // Check and enable calls return the state from before the change, so each call here also
    // confirms what the previous one did. -1 is kept for a command found nowhere in the tree.
    EXPECT_EQ(CheckMenuItem(bar, 2011, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(bar, 2011, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, 202, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(bar, 202, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_BYCOMMAND | MF_CHECKED), -1);
    // A popup item tells its submenu's size in the high byte.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), UINT((2 << 8) | MF_POPUP));

    // The call names the bar, yet the item disappears from view, the submenu that really holds it.
    ASSERT_TRUE(DeleteMenu(bar, 2011, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(view), 0);
}

TEST_F(MenuApi, ModifyReplacesTextStateAndSubmenu) {
    HMENU menu = CreatePopupMenu(), sub = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 301, "&Color");
    AppendMenu(menu, MF_STRING | MF_CHECKED, 405, "Show &tool");
    AppendMenu(menu, MF_POPUP, sub, "&More");

    // The new flags replace the old state entirely. The item was checked, and leaving out
    // MF_CHECKED clears the tick, so a caller who wants to keep it must pass it again.
    ASSERT_TRUE(ModifyMenu(menu, 1, MF_BYPOSITION | MF_STRING, 405, "Hide &tool"));
    EXPECT_EQ(text(menu, 1), "Hide &tool");
    EXPECT_EQ(GetMenuItemID(menu, 1), 405);
    EXPECT_EQ(GetMenuState(menu, 405, MF_BYCOMMAND), UINT(MF_STRING));  // state comes from the new flags

    // The command changes along with the text, from 301 to 302, so later lookups must use the new
    // number.
    ASSERT_TRUE(ModifyMenu(menu, 301, MF_BYCOMMAND | MF_GRAYED, 302, "&Setting..."));
    EXPECT_EQ(text(menu, 0), "&Setting...");
    EXPECT_EQ(GetMenuState(menu, 302, MF_BYCOMMAND), UINT(MF_GRAYED));

    // The replaced submenu is destroyed with its item.
    ASSERT_TRUE(ModifyMenu(menu, 2, MF_BYPOSITION | MF_STRING, 7, "Seven"));
    EXPECT_FALSE(IsMenu(sub));
}

// Deleting an item destroys its submenu and the menus nested inside it, here gone and inner.
// Removing an item only detaches the submenu, and its handle stays valid for the caller to reuse
// or destroy.
TEST_F(MenuApi, DeleteDestroysSubmenusRemoveKeepsThem) {
    HMENU bar = CreateMenu(), kept = CreatePopupMenu(), gone = CreatePopupMenu(), inner = CreatePopupMenu();
    AppendMenu(gone, MF_POPUP, inner, "Inner");
    AppendMenu(bar, MF_POPUP, kept, "Kept");
    AppendMenu(bar, MF_POPUP, gone, "Gone");
    ASSERT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    // Position 0 again: once "Kept" was removed, "Gone" moved down into its place.
    ASSERT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(kept));
    EXPECT_FALSE(IsMenu(gone));
    EXPECT_FALSE(IsMenu(inner));
    EXPECT_EQ(GetMenuItemCount(bar), 0);

    // A removed popup can be attached again, and from then on it is destroyed along with its new
    // parent.
    AppendMenu(bar, MF_POPUP, kept, "Kept");
    ASSERT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(kept));
}

TEST_F(MenuApi, RebuildingBackwardsByPositionEmptiesTheMenu) {
    HMENU menu = CreatePopupMenu();
    for (UINT id = 1; id <= 9; ++id) AppendMenu(menu, id == 6 ? MF_SEPARATOR : MF_STRING, id, "item");
    // Going from the last position down keeps the remaining indices valid, because a deletion
    // shifts only the items after it. The index has to be signed so that it can reach -1 and end
    // the loop.
    for (int16_t i = GetMenuItemCount(menu) - 1; i >= 0; --i) ASSERT_TRUE(DeleteMenu(menu, i, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(menu), 0);
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    EXPECT_EQ(ids(menu), (std::vector<UINT>{SC_RESTORE, 0, SC_CLOSE}));
}

TEST_F(MenuApi, GetMenuStringTruncatesToTheBuffer) {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 1, "&Arrange Icons");
    // Five bytes hold four characters and the terminator. The return value leaves the terminator
    // out, hence 4 for "&Arr".
    char small[5];
    EXPECT_EQ(GetMenuString(menu, 1, small, sizeof small, MF_BYCOMMAND), 4);
    EXPECT_STREQ(small, "&Arr");
    // With no room even for a terminator the result is 0.
    EXPECT_EQ(GetMenuString(menu, 1, small, 0, MF_BYCOMMAND), 0);
}

// The mnemonic index counts characters of the finished label, not of the source text. In "Fish &&
// &Chips" the doubled ampersand becomes one, so C is at 7 in "Fish & Chips". A lone ampersand at
// the end stays as text, and the key comes back in lower case.
TEST_F(MenuApi, SplitTextFindsLabelShortcutAndMnemonic) {
    struct Case {
        const char* text;
        const char* label;
        const char* shortcut;
        int mnemonic;
        char key;
    } cases[] = {
        {"&New\tAlt+N", "New", "Alt+N", 0, 'n'},
        {"Con&trol", "Control", "", 3, 't'},
        {"Fish && &Chips", "Fish & Chips", "", 7, 'c'},
        {"No mnemonic", "No mnemonic", "", -1, 0},
        {"Trailing &", "Trailing &", "", -1, 0},
        {"Nex&t\tCtrl+F6", "Next", "Ctrl+F6", 3, 't'},
    };
    for (const Case& c : cases) {
        w16::menus::ItemText split = w16::menus::splitText(c.text);
        EXPECT_EQ(split.label, c.label) << c.text;
        EXPECT_EQ(split.shortcut, c.shortcut) << c.text;
        EXPECT_EQ(split.mnemonicIndex, c.mnemonic) << c.text;
        EXPECT_EQ(w16::menus::mnemonicOf(c.text), c.key) << c.text;
    }
}

const w16::res::MenuItemTemplate kView[] = {
    {0, 2011, "&Body", {}},
    {MF_SEPARATOR, 0, nullptr, {}},
    {MF_GRAYED, 2014, "&All Curve", {}},
};
// "&Help" has no children, yet loading still gives it a submenu, one with zero items.
const w16::res::MenuItemTemplate kBar[] = {
    {MF_POPUP, 0, "&View", kView},
    {MF_POPUP | MF_HELP, 0, "&Help", {}},
};
const w16::res::MenuTemplate kMenu{kBar};
const w16::res::NamedResource<w16::res::MenuTemplate> kMenus[] = {{{"DemoMenu", 0}, &kMenu}};
const w16::res::ResourceSet kSet{kMenus, {}, {}, {}, {}, {}};

TEST_F(MenuApi, LoadMenuBuildsTheTemplate) {
    // The set belongs to instance 1 only, so the same name asked of instance 2 gives 0. Names are
    // matched without regard to case: "demomenu" finds "DemoMenu".
    w16::res::RegisterResources(1, kSet);
    HMENU bar = LoadMenu(1, "demomenu");
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    HMENU view = GetSubMenu(bar, 0);
    EXPECT_EQ(ids(view), (std::vector<UINT>{2011, 0, 2014}));
    EXPECT_EQ(GetMenuState(view, 2014, MF_BYCOMMAND), UINT(MF_GRAYED));
    // Reads the stored item itself to show that the template's MF_HELP flag survives loading,
    // since the bar layout depends on it.
    EXPECT_EQ(w16::menus::find(bar)->items[1].flags & MF_HELP, UINT(MF_HELP));
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 0);
    EXPECT_EQ(LoadMenu(1, "Missing"), 0);
    EXPECT_EQ(LoadMenu(2, "DemoMenu"), 0);
}

} // namespace
