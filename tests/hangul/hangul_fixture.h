// A clean KERNEL, GDI and Hangul state per test, a private configuration folder, font
// files written on demand, and PNG pictures under the build folder.
#pragma once

#include "gdi.h"
#include "hangul/fontfile.h"
#include "hangul/jamo.h"
#include "hangul/readfonts.h"
#include "kernel.h"
#include "platform/gdi/surface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The protected registration state, for checking.
struct Registry : ReadFonts {
    static int16_t count() { return FontNums; }
    static WORD flags() { return RegFontFlag; }
    static const FontSet& set(int n) { return WhFont[n]; }
    static HFONT english() { return TextEngImage; }
};

class HangulTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hangul-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        resetAll();
    }
    void TearDown() override {
        resetAll();
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root_);
    }

    static void resetAll() {
        ResetHangul();
        w16::ResetGdi();
        w16::ResetKernel();
    }

    std::filesystem::path windowsDir() const { return root_ / "biorhythm"; }

    // Writes bytes under the configuration folder and returns the path in the layer's form.
    std::string writeFile(const std::string& name, const std::vector<BYTE>& bytes) const {
        const std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    static void savePicture(const w16::Surface& surface, const std::string& name) {
        savePicture(surface, surface.rect(), name);
    }
    static void savePicture(const w16::Surface& surface, const RECT& part, const std::string& name) {
        std::filesystem::create_directories(PNG_FOLDER);
        const std::string path = std::string(PNG_FOLDER) + "/" + name + ".png";
        EXPECT_TRUE(surface.savePng(path, part)) << path;
        std::printf("picture: %s\n", path.c_str());
    }

    std::filesystem::path root_;
};

// A font file whose sets hold exactly the glyphs each needs, every byte of set s being s + 1,
// unless glyphs gives the content of set 0.
inline std::vector<BYTE> makeFontFile(const std::vector<BYTE>& set0Glyphs = {}) {
    std::vector<BYTE> file(hangul::DataOffset, 0);
    for (unsigned set = 0; set < hangul::SetCount; ++set) {
        std::vector<BYTE> glyphs(static_cast<size_t>(hangul::setLayout(set).glyphsNeeded) * hangul::GlyphBytes,
                                 static_cast<BYTE>(set + 1));
        if (set == 0 && !set0Glyphs.empty())
            glyphs = set0Glyphs;
        const std::vector<BYTE> packed = hangul::packRuns(glyphs.data(), glyphs.size());
        hangul::writeHeader({{}, static_cast<WORD>(glyphs.size() / hangul::GlyphBytes), static_cast<WORD>(packed.size())},
                            &file[hangul::PreambleSize + hangul::HeaderSize * set]);
        file.insert(file.end(), packed.begin(), packed.end());
    }
    return file;
}
