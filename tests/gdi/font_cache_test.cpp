// The font cache: the text of its file, and starts that find their fonts in it.
#include "platform/gdi/font_cache.h"
#include "platform/gdi/fonts.h"
#include "tests/kernel/tempconfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using w16::FontCacheContents;
using w16::FontMeasures;
using w16::FormatFontCache;
using w16::ParseFontCache;

// Contents that exercise the format: a path with a stamp and one absent, a variable unset and one
// set, a file name with a space, and negative numbers in both a request and an advance.
FontCacheContents Sample() {
    FontCacheContents contents;
    // A set variable is written with a leading "=", so a variable whose value is the word unset
    // differs from one that is not set.
    contents.conditions = {{"path /etc/fonts/fonts.conf", "12 2940 1.000000000 2.000000000"},
                           {"path /nowhere", "absent"},
                           {"env FC_LANG", "unset"},
                           {"env LANG", "=C.UTF-8"}};
    FontMeasures measures;
    measures.file = "/fonts/Sans Bold.ttf";
    measures.faceName = "System";
    measures.fileStamp = "7 414456 3.000000000 4.000000000";
    measures.horizontalEm = 14;
    measures.averageWidth = 7;
    for (int ch = 0; ch < 256; ++ch) measures.advances[ch] = ch % 17;
    contents.fonts[{16, 0, true, false, false, false, 34, 96, "system"}] = measures;
    // The same object is changed and stored again, so the second font differs from the first only
    // in its face name and one advance.
    measures.faceName = "Helv";
    // The loop gave this entry 65 % 17 = 14; a negative advance has to survive the round trip too.
    measures.advances[65] = -3;
    contents.fonts[{-11, 9, false, true, true, true, 0, 300, "helv"}] = measures;
    return contents;
}

TEST(FontCacheFile, WhatIsWrittenReadsBackTheSame) {
    // The empty contents matter as well: a cache without fonts or conditions is a valid file,
    // while an empty text is refused below.
    for (const FontCacheContents& contents : {Sample(), FontCacheContents{}}) {
        const std::optional<std::string> text = FormatFontCache(contents);
        ASSERT_TRUE(text);
        const std::optional<FontCacheContents> read = ParseFontCache(*text);
        ASSERT_TRUE(read) << *text;
        EXPECT_EQ(*read, contents);
    }
}

// Each case spoils the good text in one place, and the parser must then refuse all of it instead
// of skipping the bad line.
TEST(FontCacheFile, AnythingOutOfPlaceLeavesTheWholeFileUnused) {
    const std::string good = *FormatFontCache(Sample());
    // Changes the first match only. The check on `at` catches an edit that no longer finds its
    // text, which would otherwise test the good file unchanged.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The + 1 steps over the line break that was searched for, so this is the last font's whole
    // line with its own break at the end. Appended to the good text, it repeats a request.
    const std::string lastFont = good.substr(good.rfind("\nfont\t") + 1);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"nothing at all", ""},
        {"another version", replaced("cache 1\n", "cache 2\n")},
        {"no line break at the end", good.substr(0, good.size() - 1)},
        {"advances cut short", good.substr(0, good.rfind(' ')) + "\n"},
        {"an empty line", replaced("\nenv FC_LANG", "\n\nenv FC_LANG")},
        {"a line of no known kind", replaced("\nenv FC_LANG", "\nsize 12\nenv FC_LANG")},
        {"a relative path", replaced("path /nowhere", "path nowhere")},
        {"a condition after a font", good + "env LC_ALL\tunset\n"},
        {"a flag that is neither 0 nor 1", replaced("\t16 0 1 0", "\t16 0 2 0")},
        {"a number with a sign", replaced("\t16 0 1 0", "\t+16 0 1 0")},
        {"a number beyond 16 bits", replaced("\t14 7\t", "\t14 70000\t")},
        {"two spaces between numbers", replaced("\t14 7\t", "\t14  7\t")},
        {"no em", replaced("\t14 7\t", "\t0 7\t")},
        {"no dpi", replaced(" 34 96\t", " 34 0\t")},
        {"no face file", replaced("\t/fonts/Sans Bold.ttf\t", "\t\t")},
        {"a field too many", replaced("\tSystem\t", "\tSystem\textra\t")},
        {"the same request twice", good + lastFont},
    };
    // The unspoilt text must parse, or the refusals below would prove nothing about the edits.
    ASSERT_TRUE(ParseFontCache(good));
    for (const auto& c : cases)
        EXPECT_FALSE(ParseFontCache(c.text)) << c.what;
}

// Tabs separate the fields and line breaks the records, so a string holding one would read back as
// something else. The formatter has to give up on the whole contents.
TEST(FontCacheFile, StringsALineCannotHoldAreNotWritten) {
    const struct {
        const char* what;
        void (*spoil)(FontCacheContents&);
    } cases[] = {
        {"a tab in a face name", [](FontCacheContents& c) { c.fonts.begin()->second.faceName = "Sys\ttem"; }},
        {"a line break in a file", [](FontCacheContents& c) { c.fonts.begin()->second.file = "/a\nb.ttf"; }},
        {"a line break in a value", [](FontCacheContents& c) { c.conditions[3].second = "=C\n"; }},
        {"a tab in a path", [](FontCacheContents& c) { c.conditions[1].first = "path /no\twhere"; }},
        {"a condition of no known kind", [](FontCacheContents& c) { c.conditions[0].first = "time now"; }},
    };
    for (const auto& c : cases) {
        // A new sample for each case keeps one spoilt string from causing the next refusal.
        FontCacheContents contents = Sample();
        c.spoil(contents);
        EXPECT_FALSE(FormatFontCache(contents)) << c.what;
    }
}

// Starts of a program in folders of their own: each realises its fonts, then has its quiet
// moment.
class FontCacheStarts : public TempConfig {
  protected:
    void SetUp() override {
        TempConfig::SetUp();
        // root_ belongs to TempConfig, so its SetUp has to run before this.
        cache_ = (root_ / "fonts").string();
    }
    void TearDown() override {
        w16::ResetFonts();
        TempConfig::TearDown();
    }

    using Fonts = std::vector<std::shared_ptr<const w16::RealFont>>;
    // Plays one program start: forget the fonts in memory, name the cache, prepare, realise the
    // requests and finish. The fonts returned are shared pointers, so they outlive the reset of a
    // later start and can be compared with its fonts.
    Fonts start(const std::vector<LOGFONT>& requests) {
        w16::ResetFonts();
        w16::UseFontCache(cache_);
        w16::PrepareFonts();
        Fonts fonts;
        for (const LOGFONT& request : requests) {
            fonts.push_back(w16::FontFor(request, 96));
            EXPECT_TRUE(fonts.back());
        }
        // Taken before the start is finished, so it tells only whether preparing and realising the
        // fonts needed Fontconfig.
        usedFontconfig_ = w16::FontConfigRead();
        w16::FinishStartFonts();
        return fonts;
    }

    std::string cache_;
    bool usedFontconfig_ = false;
};

// What the program's start realises, and a face stretched by lfWidth.
std::vector<LOGFONT> StartFonts() {
    // The width makes this a request of its own, apart from the two plain faces.
    LOGFONT stretched = w16::TypicalFont("Arial");
    stretched.lfWidth = 9;
    return {w16::TypicalFont("System"), w16::TypicalFont("Courier New"), stretched};
}

// Compares all that a caller can measure or draw with: file, name, sizes, text metrics, the 256
// advances and a few glyph bitmaps. Equality is exact, also for the width scale.
void ExpectAlike(const w16::RealFont& a, const w16::RealFont& b) {
    EXPECT_EQ(a.file(), b.file());
    EXPECT_EQ(a.faceName(), b.faceName());
    EXPECT_EQ(a.pixelSize(), b.pixelSize());
    EXPECT_EQ(a.widthScale(), b.widthScale());
    const TEXTMETRIC &x = a.metrics(), &y = b.metrics();
    EXPECT_EQ(std::tie(x.tmHeight, x.tmAscent, x.tmDescent, x.tmInternalLeading, x.tmExternalLeading,
                       x.tmAveCharWidth, x.tmMaxCharWidth, x.tmWeight, x.tmPitchAndFamily),
              std::tie(y.tmHeight, y.tmAscent, y.tmDescent, y.tmInternalLeading, y.tmExternalLeading,
                       y.tmAveCharWidth, y.tmMaxCharWidth, y.tmWeight, y.tmPitchAndFamily));
    for (int ch = 0; ch < 256; ++ch)
        EXPECT_EQ(a.advance(static_cast<BYTE>(ch)), b.advance(static_cast<BYTE>(ch))) << ch;
    // One letter with a descender, one wide letter and one code above ASCII stand for the rest.
    for (BYTE ch : {BYTE('g'), BYTE('W'), BYTE(0xE9)}) {
        EXPECT_EQ(a.glyph(ch).bits, b.glyph(ch).bits) << ch;
        EXPECT_EQ(std::tie(a.glyph(ch).left, a.glyph(ch).top), std::tie(b.glyph(ch).left, b.glyph(ch).top));
    }
}

TEST_F(FontCacheStarts, ASecondStartFindsItsFontsWithoutFontconfigAndMeasuresThemAlike) {
    const Fonts first = start(StartFonts());
    // There is no cache file yet, so the first start has to ask Fontconfig and leaves the file
    // behind.
    EXPECT_TRUE(usedFontconfig_);
    ASSERT_TRUE(std::filesystem::exists(cache_));
    // One entry for each request of StartFonts, the stretched face included.
    EXPECT_EQ(ParseFontCache(ReadBytes(cache_))->fonts.size(), 3u);

    const Fonts again = start(StartFonts());
    EXPECT_FALSE(usedFontconfig_);
    for (size_t i = 0; i < first.size(); ++i)
        ExpectAlike(*first[i], *again[i]);
}

// Each case runs three starts: one writes the cache, one after the change must ignore it and write
// it again, and one must find its fonts in the new file.
TEST_F(FontCacheStarts, AChangeThatFontconfigWouldSeeLeavesTheCacheUnusedUntilItIsWrittenAgain) {
    const struct {
        const char* what;
        void (*change)(const std::filesystem::path& root, const std::string& cache);
    } cases[] = {
        {"another language", [](const std::filesystem::path&, const std::string&) { ::setenv("FC_LANG", "ko", 1); }},
        {"a user configuration made",
         [](const std::filesystem::path& root, const std::string&) {
             std::filesystem::create_directories(root / "fontconfig");
         }},
        {"a face file unlike the one measured",
         [](const std::filesystem::path&, const std::string& cache) {
             std::string text = ReadBytes(cache);
             // The search text is 8 characters long, so `stamp` is where the field after the face
             // name begins. That field, up to the next tab, is the stamp of the face file.
             const size_t stamp = text.find("\tSystem\t") + 8;
             text.replace(stamp, text.find('\t', stamp) - stamp, "absent");
             WriteBytes(cache, text);
         }},
        {"a damaged file",
         [](const std::filesystem::path&, const std::string& cache) {
             // The first line is right, but the font line breaks off after one number, so the file
             // must be refused for its contents.
             WriteBytes(cache, "biorhythm font cache 1\nfont\t1\n");
         }},
        {"a file of something else",
         [](const std::filesystem::path&, const std::string& cache) { WriteBytes(cache, "\x7f" "ELF\x02\x01"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the old file, the first start of a case writes a cache for the conditions of
        // that moment, including a fontconfig folder left by an earlier case.
        std::filesystem::remove(cache_);
        const Fonts first = start(StartFonts());
        c.change(root_, cache_);
        const Fonts changed = start(StartFonts());
        EXPECT_TRUE(usedFontconfig_);
        // Ignoring the cache may cost time but must not change the fonts.
        for (size_t i = 0; i < first.size(); ++i)
            ExpectAlike(*first[i], *changed[i]);
        // The change is still in force here, since FC_LANG is unset only afterwards, so the
        // rewritten cache must fit the changed conditions.
        start(StartFonts());
        EXPECT_FALSE(usedFontconfig_) << "written again after the change";
        ::unsetenv("FC_LANG");
    }
}

TEST_F(FontCacheStarts, TheCacheKeepsTheFontsOfTheStartAndIsLeftAloneWhenTheyAreThere) {
    start({w16::TypicalFont("System")});
    // start() has already finished the start, so this font must not get into the file.
    w16::FontFor(w16::TypicalFont("Courier New"), 96); // after the start
    EXPECT_EQ(ParseFontCache(ReadBytes(cache_))->fonts.size(), 1u);
    const std::string stamp = w16::StampOf(cache_);

    start({w16::TypicalFont("System")});
    EXPECT_EQ(w16::StampOf(cache_), stamp) << "the same fonts: not written";

    // This font is not in the cache, so Fontconfig is needed. The file is then replaced, not
    // extended: System is gone and one font remains.
    start({w16::TypicalFont("Courier New")});
    EXPECT_TRUE(usedFontconfig_);
    const std::optional<FontCacheContents> contents = ParseFontCache(ReadBytes(cache_));
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->fonts.size(), 1u);
    // The request's face name is kept in lower case, unlike the face name among the measures.
    EXPECT_EQ(contents->fonts.begin()->first.face, "courier new");
}

} // namespace
