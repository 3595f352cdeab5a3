/*
 * Follows a finished PDF to its place on disk: a document title becomes a single file name, a
 * folder is chosen from the settings or the user's environment, and the bytes are written there
 * under a name not yet taken. The tests work on real folders below the temporary directory and
 * compare file contents afterwards. The folder tests set HOME and XDG_CONFIG_HOME themselves,
 * since the results depend on both.
 */
#include "platform/gdi/printer/pdf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace w16::printer {
namespace {

namespace fs = std::filesystem;

// Owns a fresh folder and removes it with all its contents at the end of the scope, also when an
// ASSERT leaves the test early.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the final name over the X characters, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "pdf-file-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PdfFileName, MadeSafeAsOneFileName) {
    // Titles are read as Windows-1252 and written as UTF-8: byte e9 becomes two bytes, 80 the
    // three of the euro sign, and 81, which has no character, an underscore. Dots at either end
    // go, so "../etc/passwd" loses its two dots before the slashes turn into underscores. The
    // literal with 81 is split because the hex escape would otherwise take in the "b".
    const std::pair<const char*, const char*> cases[] = {
        {"bio -- Quillon.", "bio -- Quillon.pdf"},
        {"Chart", "Chart.pdf"},
        {"../etc/passwd", "_etc_passwd.pdf"},
        {"a\nb\tc", "a_b_c.pdf"},
        {"Caf\xe9 \x80", "Caf\xc3\xa9 \xe2\x82\xac.pdf"},
        {"a\x81"
         "b",
         "a_b.pdf"},
        {".hidden", "hidden.pdf"},
        {"...", "Untitled.pdf"},
        {"", "Untitled.pdf"},
    };
    for (auto [document, file] : cases)
        EXPECT_EQ(PdfFileNameFor(document), file) << document;
    // The stem is limited to 240 bytes; ".pdf" makes 244.
    EXPECT_EQ(PdfFileNameFor(std::string(300, 'x')).size(), 244u);
    // Cut between characters: 120 two-byte letters fit in 240 bytes, one more byte does not.
    std::string letters;
    for (int i = 0; i < 120; ++i)
        letters += "\xc3\xa9";
    EXPECT_EQ(PdfFileNameFor(std::string(150, '\xe9')), letters + ".pdf");
    // After "x", 119 letters reach 1 + 238 = 239 bytes. Another would need 241, so the stem stops
    // one byte short of the limit.
    std::string odd = "x" + std::string(150, '\xe9');
    EXPECT_EQ(PdfFileNameFor(odd).size(), 1 + 119 * 2 + 4u);
}

TEST(WriteNewPdf, NeverReplacesAnExistingFileAndLeavesNoTemporary) {
    TempFolder folder;
    std::vector<unsigned char> first{'%', 'P', 'D', 'F', '1'}, second{'%', 'P', 'D', 'F', '2'};
    // Occupies the first alternative name, so the second write has to go on to "Chart (3).pdf".
    std::ofstream(folder.path() / "Chart (2).pdf") << "mine";

    auto a = WriteNewPdf(folder.path().string(), "Chart.pdf", first);
    auto b = WriteNewPdf(folder.path().string(), "Chart.pdf", second);
    ASSERT_TRUE(a) << a.error();
    ASSERT_TRUE(b) << b.error();
    EXPECT_EQ(a.value(), (folder.path() / "Chart.pdf").string());
    EXPECT_EQ(b.value(), (folder.path() / "Chart (3).pdf").string());
    EXPECT_EQ(Contents(folder.path() / "Chart.pdf"), "%PDF1");
    EXPECT_EQ(Contents(folder.path() / "Chart (2).pdf"), "mine");
    EXPECT_EQ(Contents(folder.path() / "Chart (3).pdf"), "%PDF2");
    // Three entries are the two new files and the old one; a temporary file left behind would be a
    // fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST(WriteNewPdf, MakesTheFolderAndReportsOneItCannotUse) {
    TempFolder folder;
    auto made = WriteNewPdf((folder.path() / "New" / "Charts").string(), "A.pdf", {'x'});
    ASSERT_TRUE(made) << made.error();
    EXPECT_TRUE(fs::exists(folder.path() / "New" / "Charts" / "A.pdf"));

    std::ofstream(folder.path() / "plain") << "a file, not a folder";
    // No folder can be made below a regular file, so this fails whatever the user's permissions
    // are.
    auto refused = WriteNewPdf((folder.path() / "plain" / "sub").string(), "A.pdf", {'x'});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("plain"), std::string::npos);
}

TEST(OutputFolder, ChosenFoldersFromTheHomeFolder) {
    setenv("HOME", "/home/me", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    // A relative folder starts at HOME, not at the current directory, and an empty one means HOME
    // itself.
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/charts", "/srv/charts"}, {"~", "/home/me"}, {"~/Charts", "/home/me/Charts"},
        {"Charts", "/home/me/Charts"},  {"", "/home/me"},
    };
    for (auto [chosen, folder] : cases)
        EXPECT_EQ(OutputFolder(chosen), folder) << chosen;
}

TEST(DocumentsFolder, FollowsUserDirsThenDocumentsThenHome) {
    TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    EXPECT_EQ(DocumentsFolder(), home.path().string());

    fs::create_directory(home.path() / "Documents");
    EXPECT_EQ(DocumentsFolder(), (home.path() / "Documents").string());

    fs::create_directory(home.path() / "config");
    // "$HOME" stands literally in the file and is expanded on reading. Papiere is never created
    // here, and Documents still exists, so the entry wins without its folder being there.
    std::ofstream(home.path() / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n";
    EXPECT_EQ(DocumentsFolder(), (home.path() / "Papiere").string());
}

} // namespace
} // namespace w16::printer
