/*
 * Exercises the runtime lookup of compiled resources: sets are registered under an instance, then
 * found by kind and by name or number. It checks that the tables keep the script's values, that
 * strings are copied within the caller's buffer, and that accelerator tables are reached through
 * handles. The registry is global, so the fixture empties it around each test and registers the
 * sample set anew.
 */
#include "platform/user/resources/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

const w16::res::ResourceSet& SampleResources();

namespace w16::res {
namespace {

constexpr HINSTANCE kInstance = 0x0042;

// Packs a numeric id into a pointer value, as MAKEINTRESOURCE does; the result is a name for
// lookups and must not be dereferenced.
LPCSTR intName(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id)); }

class ResourceRuntime : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetResources();
        RegisterResources(kInstance, SampleResources());
    }
    void TearDown() override { ResetResources(); }
};

TEST_F(ResourceRuntime, NamesMatchWithoutCaseAndIdsByNumberOrHash) {
    EXPECT_NE(FindDialog(kInstance, "SampleDialog"), nullptr);
    EXPECT_EQ(FindDialog(kInstance, "SAMPLEDIALOG"), FindDialog(kInstance, "sampledialog"));
    EXPECT_NE(FindMenu(kInstance, intName(7)), nullptr);
    EXPECT_EQ(FindMenu(kInstance, "#7"), FindMenu(kInstance, intName(7)));
    EXPECT_NE(FindBitmap(kInstance, "dot"), nullptr);
    EXPECT_NE(FindIcon(kInstance, "#9"), nullptr);
    EXPECT_NE(FindAccelerators(kInstance, "keys"), nullptr);

    // Wrong kind, wrong instance, unknown names and malformed "#" names find nothing.
    EXPECT_EQ(FindMenu(kInstance, "SampleDialog"), nullptr);
    EXPECT_EQ(FindDialog(kInstance + 1, "SampleDialog"), nullptr);
    // A prefix of an existing name is no match; the whole name has to agree.
    EXPECT_EQ(FindDialog(kInstance, "Sample"), nullptr);
    EXPECT_EQ(FindMenu(kInstance, "#"), nullptr);
    EXPECT_EQ(FindMenu(kInstance, "#7x"), nullptr);
    // 65543 is 65536 + 7, so a parser that let the number wrap to 16 bits would wrongly find menu
    // 7.
    EXPECT_EQ(FindMenu(kInstance, "#65543"), nullptr);
    EXPECT_EQ(FindMenu(kInstance, nullptr), nullptr);
}

TEST_F(ResourceRuntime, CompiledTablesKeepTheScriptsValues) {
    const DialogTemplate* dialog = FindDialog(kInstance, "SampleDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->caption, "Sample \"quoted\" ?? \xAE");
    EXPECT_EQ(dialog->style, 0x80C00040u);
    EXPECT_EQ(dialog->x, 10);
    EXPECT_EQ(dialog->cy, 50);
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_STREQ(dialog->faceName, "Helv");
    EXPECT_EQ(dialog->menu, nullptr);
    ASSERT_EQ(dialog->items.size(), 2u);
    EXPECT_STREQ(dialog->items[0].className, "BUTTON");
    EXPECT_EQ(dialog->items[0].id, 1);
    EXPECT_EQ(dialog->items[0].style, 0x50010001u);
    EXPECT_STREQ(dialog->items[1].text, "#9");

    const MenuTemplate* menu = FindMenu(kInstance, intName(7));
    ASSERT_EQ(menu->items.size(), 1u);
    ASSERT_EQ(menu->items[0].children.size(), 1u);
    EXPECT_EQ(menu->items[0].children[0].id, 70);
    EXPECT_EQ(menu->items[0].children[0].flags, 0x0008);

    const PictureTemplate* dot = FindBitmap(kInstance, "Dot");
    EXPECT_EQ(dot->width, 3);
    EXPECT_EQ(dot->height, 2);
    // One byte per pixel holds a palette index, row by row from the top without padding. The first
    // three are the upper row: red, white, blue.
    const BYTE pixels[] = {9, 15, 12, 15, 9, 15};
    ASSERT_EQ(dot->pixels.size(), std::size(pixels));
    EXPECT_TRUE(std::equal(dot->pixels.begin(), dot->pixels.end(), pixels));
    EXPECT_EQ(kPicturePalette[dot->pixels[0]], RGB(255, 0, 0));

    const PictureTemplate* face = FindIcon(kInstance, intName(9));
    EXPECT_EQ(face->pixels[0], 0);
    // In a picture 32 pixels wide, index 32 + 1 is column 1 of row 1, just inside the black frame,
    // and the next one is transparent.
    EXPECT_EQ(face->pixels[32 + 1], 11);
    EXPECT_EQ(face->pixels[32 + 2], kPictureTransparent);
}

TEST_F(ResourceRuntime, LoadStringCopiesBoundedAndWhole) {
    struct Case {
        UINT id;
        int16_t bufferMax;
        int16_t length;
        const char* text;
    };
    // The limit counts the terminator, the returned length does not: "Hello" needs 6, and a limit
    // of 5 returns 4 with "Hell". A two-byte character is never split. String 3 with limit 3 has
    // room for two bytes, but the second would be only the first half of a character, so just "a"
    // remains; limit 4 fits both characters.
    const Case cases[] = {
        {1, 100, 5, "Hello"},
        {1, 6, 5, "Hello"},
        {1, 5, 4, "Hell"},
        {1, 1, 0, ""},
        {2, 100, 4, "\x88\x61\x88\x62"},
        {2, 4, 2, "\x88\x61"}, // half of the second character is dropped
        {3, 3, 1, "a"},
        {3, 4, 3, "a\x88\x61"},
        {65535, 10, 4, "last"},
        {4, 100, 0, ""}, // missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", bufferMax " << c.bufferMax);
        char buffer[100];
        // Filling the buffer with 'x' ensures that the terminator the comparison meets was written
        // by LoadString and was not there before.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(kInstance, c.id, buffer, c.bufferMax), c.length);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST_F(ResourceRuntime, LoadStringLeavesAnUnusableBufferAlone) {
    char buffer[4] = "abc";
    // With a limit of zero or less there is no room even for a terminator, so the buffer must keep
    // its old text.
    EXPECT_EQ(LoadString(kInstance, 1, buffer, 0), 0);
    EXPECT_EQ(LoadString(kInstance, 1, buffer, -5), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(LoadString(kInstance, 1, nullptr, 10), 0);
    // An unknown instance is a different case: the buffer is usable, so it receives an empty
    // string along with the zero result.
    EXPECT_EQ(LoadString(kInstance + 1, 1, buffer, 4), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ResourceRuntime, AcceleratorsGetOneUserHandlePerTable) {
    HACCEL accel = LoadAccelerators(kInstance, "KEYS");
    // Handles lie in the upper half of the 16-bit range, apart from 0, which reports failure.
    // Icons are held to the same bounds.
    EXPECT_GE(accel, 0x8000);
    EXPECT_LE(accel, 0xFFFE);
    // A second load returns the same handle even when the name differs in case, so callers share
    // one table.
    EXPECT_EQ(LoadAccelerators(kInstance, "keys"), accel);
    const AcceleratorTemplate* table = AcceleratorTable(accel);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->entries.size(), 2u);
    EXPECT_EQ(table->entries[0].flags, kAccelVirtKey | kAccelAlt);
    EXPECT_EQ(table->entries[0].key, 'N');
    EXPECT_EQ(table->entries[1].flags, kAccelVirtKey | kAccelShift);
    EXPECT_EQ(table->entries[1].cmd, 105);

    EXPECT_EQ(LoadAccelerators(kInstance, "Missing"), 0);
    EXPECT_EQ(AcceleratorTable(0), nullptr);
    EXPECT_EQ(AcceleratorTable(0x1234), nullptr);

    // The reset drops the registered sets as well as the handles, so the old handle finds no table
    // and loading by name fails too.
    ResetResources();
    EXPECT_EQ(AcceleratorTable(accel), nullptr);
    EXPECT_EQ(LoadAccelerators(kInstance, "KEYS"), 0);
}

TEST_F(ResourceRuntime, LaterSetsAreSearchedAfterEarlierOnes) {
    static constexpr StringEntry strings[] = {{1, "shadowed"}, {500, "extra"}};
    // The five empty tables leave this set with nothing but strings, the last member.
    static constexpr ResourceSet extra{{}, {}, {}, {}, {}, strings};
    // Registering again under the same instance adds a set and keeps the first. String 1 exists in
    // both, and the earlier "Hello" wins; string 500 is missing from the first, so the search goes
    // on to the second.
    RegisterResources(kInstance, extra);
    char buffer[16];
    LoadString(kInstance, 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Hello");
    LoadString(kInstance, 500, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "extra");
}

} // namespace
} // namespace w16::res
