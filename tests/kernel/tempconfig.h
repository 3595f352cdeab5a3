// A fresh configuration folder per test: XDG_CONFIG_HOME points into a temporary folder,
// so the Windows directory is <tmp>/biorhythm, and the kernel starts clean. XDG_DATA_DIRS
// names an empty data root there, so an installed copy of the program is never the system
// directory.
#pragma once

#include "kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A host path as the layer returns it.
inline std::string Windows(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class TempConfig : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kernel-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (root_ / "share").c_str(), 1);
        w16::ResetKernel();
    }
    void TearDown() override {
        w16::ResetKernel();
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path windowsDir() const { return root_ / "biorhythm"; }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path root_;
};
