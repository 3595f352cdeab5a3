// A private configuration folder, so WIN.INI and the documents folder of a test are its own.
#pragma once

#include "kernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace w16::printer {

class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs this writable copy of the path.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "printer-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        setenv("HOME", root_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        // The reset comes after the variables are set, so that what the kernel looks up next is
        // found under the new folder.
        ResetKernel();
    }
    void TearDown() override {
        ResetKernel();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path winIni() const { return root_ / "config" / "biorhythm" / "WIN.INI"; }
    void WriteWinIni(const std::string& text) const {
        // An ofstream creates the file but not its folders. The temporary stream closes at the end
        // of its statement, so the text is on disk on return.
        std::filesystem::create_directories(winIni().parent_path());
        std::ofstream(winIni()) << text;
    }
    std::string WinIniText() const {
        // A missing file reads as an empty string, because the iterator of a failed stream equals
        // the end iterator.
        std::ifstream in(winIni());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string Profile(const char* section, const char* key) const {
        // Longer values are cut to fit these 256 bytes, terminator included.
        char value[256] = {};
        GetProfileString(section, key, "", value, sizeof value);
        return value;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

} // namespace w16::printer
