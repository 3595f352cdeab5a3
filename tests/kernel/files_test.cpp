// OpenFile and the _l file functions.
#include "tempconfig.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The directory depends on where the test program sits, so expected paths are built from the
// answer instead of being written out.
std::string SystemDir() {
    char buffer[512];
    GetSystemDirectory(buffer, sizeof buffer);
    return buffer;
}

// Runs each test from root_/cwd, so that the current directory and the Windows directory are
// different places and the search order between them can be seen.
class Files : public TempConfig {
  protected:
    void SetUp() override {
        TempConfig::SetUp();
        // The working directory belongs to the whole process, so the old one is kept here and
        // restored after the test.
        saved_ = std::filesystem::current_path();
        std::filesystem::create_directories(root_ / "cwd");
        std::filesystem::current_path(root_ / "cwd");
    }
    void TearDown() override {
        // The process steps out of root_/cwd before the base class tears down, the reverse of the
        // order in SetUp.
        std::filesystem::current_path(saved_);
        // The prompt test installs a hook that captures its locals by reference, so the hook must
        // not stay installed once the test is over.
        w16::SetOpenFilePrompt(nullptr);
        TempConfig::TearDown();
    }
    std::filesystem::path saved_;
};

TEST_F(Files, ExistSearchesCurrentThenWindowsThenSystemDirectory) {
    // No file is written for this module, yet the search has to find it in the system directory
    // under its registered file name.
    w16::RegisterBuiltinModule({"FILETEST", "FILETEST.DRV", {}});
    // Two copies of BOTH.FNT show the order: the bare name must lead to the one in cwd, and the
    // full path to the one in the Windows directory.
    WriteBytes(root_ / "cwd" / "BOTH.FNT", "c");
    WriteBytes(windowsDir() / "BOTH.FNT", "w");
    // Stored in lower case but asked for as HANBIO.FNT: the match ignores case, and the path
    // reported back has the spelling on disk.
    WriteBytes(windowsDir() / "hanbio.fnt", "w");
    // A name that carries a folder is not searched for elsewhere: FILETEST.DRV is refused under
    // the Windows directory, and the leading backslash of \HANBIO.FNT keeps the lookup from
    // reaching the copy in the Windows directory.
    const struct {
        std::string name;
        std::string found; // empty: not found
    } cases[] = {
        {"BOTH.FNT", Windows((root_ / "cwd" / "BOTH.FNT").string())},
        {"HANBIO.FNT", Windows((windowsDir() / "hanbio.fnt").string())},
        {Windows((windowsDir() / "BOTH.FNT").string()), Windows((windowsDir() / "BOTH.FNT").string())},
        {"filetest.drv", SystemDir() + "\\FILETEST.DRV"},
        {SystemDir() + "\\FILETEST.DRV", SystemDir() + "\\FILETEST.DRV"},
        {Windows((windowsDir() / "FILETEST.DRV").string()), ""},
        {"MISSING.FNT", ""},
        {"\\HANBIO.FNT", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OFSTRUCT info;
        HFILE file = OpenFile(c.name.c_str(), &info, OF_EXIST);
        // Checked before the outcome is looked at, because the struct is filled in on failure as
        // well.
        EXPECT_EQ(info.cBytes, sizeof info);
        if (c.found.empty()) {
            EXPECT_EQ(file, HFILE_ERROR);
            EXPECT_EQ(info.nErrCode, 2);
        } else {
            EXPECT_NE(file, HFILE_ERROR);
            EXPECT_EQ(info.nErrCode, 0);
            EXPECT_EQ(info.szPathName, c.found);
            EXPECT_EQ(_lclose(file), HFILE_ERROR) << "OF_EXIST leaves nothing open";
        }
    }
}

TEST_F(Files, ReadSeekAndClose) {
    // The 80 filler bytes put HEADER... at offset 80, and its 9 bytes bring the file to 89.
    std::string bytes(80, 'p');
    bytes += "HEADER...";
    WriteBytes(windowsDir() / "HANBIO.FNT", bytes);
    OFSTRUCT info;
    HFILE file = OpenFile("HANBIO.FNT", &info, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_GE(file, 0x0100);
    EXPECT_LE(file, 0x0FFF);
    EXPECT_EQ(_llseek(file, 80, FILE_BEGIN), 80);
    // Zeroed because _lread adds no terminator and the six bytes are then compared as a string.
    char header[16] = {};
    EXPECT_EQ(_lread(file, header, 6), 6u);
    EXPECT_STREQ(header, "HEADER");
    // The read left the position at 86, so two back is 84; from there 5 bytes remain before the
    // end at 89, which is all the next read can return.
    EXPECT_EQ(_llseek(file, -2, FILE_CURRENT), 84);
    EXPECT_EQ(_lread(file, header, 16), 5u) << "a short read at the end";
    EXPECT_EQ(_lread(file, header, 16), 0u);
    EXPECT_EQ(_llseek(file, 0, FILE_END), 89);
    EXPECT_EQ(_llseek(file, -1, FILE_BEGIN), HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
    // _lread returns an unsigned count, so its failure value is HFILE_ERROR converted to UINT, not
    // a negative number.
    EXPECT_EQ(_lread(file, header, 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_llseek(file, 0, FILE_BEGIN), HFILE_ERROR);
}

TEST_F(Files, FoldersAndPipesAreNotFiles) {
    for (bool pipe : {false, true}) {
        std::filesystem::remove_all(windowsDir());
        // In the pipe round just the parent folder is made here and mkfifo adds FOLDER.DAT; in the
        // other round FOLDER.DAT is itself a directory.
        std::filesystem::create_directories(pipe ? windowsDir() : windowsDir() / "FOLDER.DAT");
        if (pipe) {
            ASSERT_EQ(::mkfifo((windowsDir() / "FOLDER.DAT").c_str(), 0600), 0);
        }
        OFSTRUCT info;
        // Opening a FIFO for reading normally blocks until a writer turns up, so if the file type
        // were not checked this could hang instead of failing.
        EXPECT_EQ(OpenFile("FOLDER.DAT", &info, OF_READ), HFILE_ERROR);
        EXPECT_EQ(OpenFile("FOLDER.DAT", &info, OF_EXIST), HFILE_ERROR);
        EXPECT_EQ(_lopen(Windows((windowsDir() / "FOLDER.DAT").string()).c_str(), READ), HFILE_ERROR);
    }
}

TEST_F(Files, PromptAsksUntilTheFileComesOrTheUserCancels) {
    const std::string path = Windows((windowsDir() / "HANBIO.FNT").string());
    struct Case {
        const char* name;
        bool hook;
        UINT style;
        int createOnCall; // the prompt call that makes the file appear; 0 never
        int answersRetry;  // how many times the prompt answers Retry
        int expectedCalls;
        bool opens;
        // Compared inside the hook, so it has no effect in the cases that expect 0 calls.
        bool expectCancel;
    } cases[] = {
        {"no prompt installed", false, OF_PROMPT | OF_CANCEL, 0, 0, 0, false, true},
        {"file appears on retry", true, OF_PROMPT | OF_CANCEL, 1, 9, 1, true, true},
        {"file appears on second retry", true, OF_PROMPT, 2, 9, 2, true, false},
        {"cancel", true, OF_PROMPT | OF_CANCEL, 0, 0, 1, false, true},
        {"retry then cancel", true, OF_PROMPT | OF_CANCEL, 0, 2, 3, false, true},
        {"no prompt without OF_PROMPT", true, OF_READ, 1, 9, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file made by an earlier case would let the open succeed without a prompt.
        std::filesystem::remove(windowsDir() / "HANBIO.FNT");
        int calls = 0;
        // The hook from the previous round refers to that round's locals, which no longer exist.
        w16::SetOpenFilePrompt(nullptr);
        if (c.hook)
            w16::SetOpenFilePrompt([&](const char* name, bool canCancel) {
                ++calls;
                EXPECT_EQ(name, path);
                EXPECT_EQ(canCancel, c.expectCancel);
                if (calls == c.createOnCall) WriteBytes(windowsDir() / "HANBIO.FNT", "font");
                // With answersRetry at 2 and no file appearing, calls 1 and 2 answer Retry and
                // call 3 cancels, which gives the expected 3. The value 9 is more than those cases
                // reach, so there it is the file's arrival that ends the asking.
                return calls <= c.answersRetry;
            });
        OFSTRUCT info;
        HFILE file = OpenFile(path.c_str(), &info, c.style);
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(file != HFILE_ERROR, c.opens);
        if (file != HFILE_ERROR) _lclose(file);
    }
}

TEST_F(Files, CreateWriteAndTruncate) {
    const std::string path = Windows((root_ / "out.bin").string());
    HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "abcdef", 6), 6u);
    // A write of zero bytes sets the end of the file at the current position, so seeking to 3 in
    // abcdef first is what leaves abc.
    EXPECT_EQ(_llseek(file, 3, FILE_BEGIN), 3);
    EXPECT_EQ(_lwrite(file, "", 0), 0u) << "writing nothing cuts the file here";
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(ReadBytes(root_ / "out.bin"), "abc");

    // The file was created as out.bin with Windows separators; opening it as OUT.BIN by its host
    // path shows that both the case and the separators may differ.
    file = _lopen((root_ / "OUT.BIN").c_str(), READ_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    char back[4] = {};
    EXPECT_EQ(_lread(file, back, 3), 3u);
    EXPECT_STREQ(back, "abc");
    _lclose(file);

    OFSTRUCT info;
    file = OpenFile((root_ / "made.txt").c_str(), &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "x", 1), 1u);
    _lclose(file);
    EXPECT_EQ(ReadBytes(root_ / "made.txt"), "x");
    EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));
}

TEST_F(Files, ResetClosesEverything) {
    WriteBytes(windowsDir() / "A.TXT", "a");
    OFSTRUCT info;
    HFILE file = OpenFile("A.TXT", &info, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    w16::ResetKernel();
    char c;
    EXPECT_EQ(_lread(file, &c, 1), static_cast<UINT>(HFILE_ERROR));
}

} // namespace
