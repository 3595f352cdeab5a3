// Profile files as transactions: held writes reach the disk as one replacement, a changed
// file is read afresh, a killed writer leaves the old file or the new one and no temporary
// file, and two writers at once leave one of their files whole.
#include "platform/kernel/atomicfile.h"
#include "tempconfig.h"

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using w16::ProbeAction;
using w16::WriteStep;

constexpr char kFile[] = "BIOINFO.INI";

// About as many keys as the program writes at exit, all with one marker.
void WriteSettings(char marker) {
    w16::HoldProfile(kFile);
    for (int i = 0; i < 25; ++i) {
        const std::string section = i < 12 ? "Biorhythm" : i < 18 ? "Color" : "Printer";
        const std::string value = std::string(40, marker) + std::to_string(i);
        WritePrivateProfileString(section.c_str(), ("Key" + std::to_string(i)).c_str(),
                                  value.c_str(), kFile);
    }
    WritePrivateProfileString(nullptr, nullptr, nullptr, kFile);
}

ino_t Inode(const std::filesystem::path& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class ProfileTransaction : public TempConfig {
  protected:
    std::filesystem::path file() const { return windowsDir() / kFile; }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(windowsDir()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The settings as WriteSettings(marker) leaves them, over a file holding one foreign key.
    std::string settingsText(char marker) {
        WriteBytes(root_ / "scratch" / "biorhythm" / kFile, "[Other]\nKept=1\n");
        ::setenv("XDG_CONFIG_HOME", (root_ / "scratch").c_str(), 1);
        WriteSettings(marker);
        std::string text = ReadBytes(root_ / "scratch" / "biorhythm" / kFile);
        ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        return text;
    }
    std::string value(const char* section, const char* key) {
        char buffer[80];
        GetPrivateProfileString(section, key, "", buffer, sizeof buffer, kFile);
        return buffer;
    }
};

TEST_F(ProfileTransaction, HeldWritesAreReadBackAndReachTheDiskAtTheFlushOnly) {
    WriteBytes(file(), "[Biorhythm]\nState=1\n");
    const ino_t before = Inode(file());
    w16::HoldProfile(kFile);
    EXPECT_TRUE(WritePrivateProfileString("Biorhythm", "State", "2", kFile));
    EXPECT_TRUE(WritePrivateProfileString("Color", "BiobkColor", "0", kFile));
    EXPECT_EQ(value("Biorhythm", "State"), "2");
    EXPECT_EQ(ReadBytes(file()), "[Biorhythm]\nState=1\n");
    EXPECT_EQ(Inode(file()), before);

    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    EXPECT_EQ(ReadBytes(file()), "[Biorhythm]\nState=2\n\n[Color]\nBiobkColor=0\n");
    // Writes after the flush go straight to the disk again.
    EXPECT_TRUE(WritePrivateProfileString("Biorhythm", "State", "0", kFile));
    EXPECT_EQ(value("Biorhythm", "State"), "0");
    EXPECT_NE(ReadBytes(file()).find("State=0"), std::string::npos);
}

TEST_F(ProfileTransaction, AFlushThatChangesNothingLeavesTheFileAlone) {
    WriteBytes(file(), "[Biorhythm]\nState=1");
    const ino_t before = Inode(file());
    w16::HoldProfile(kFile);
    WritePrivateProfileString("Biorhythm", "State", "1", kFile);
    WritePrivateProfileString("Biorhythm", "Missing", nullptr, kFile);
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    EXPECT_EQ(Inode(file()), before);
    EXPECT_EQ(ReadBytes(file()), "[Biorhythm]\nState=1");
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile))
        << "a flush with nothing held";
}

// A reading of many keys never sees half of another program's replacement, and its end
// writes nothing.
TEST_F(ProfileTransaction, ReadsUnderAHoldSeeOneCopyAndItsEndTouchesNothing) {
    WriteBytes(file(), "[S]\nA=old\nB=old\n");
    w16::HoldProfile(kFile);
    EXPECT_EQ(value("S", "A"), "old");
    WriteBytes(file().string() + ".new", "[S]\nA=new\nB=new\n");
    std::filesystem::rename(file().string() + ".new", file());
    EXPECT_EQ(value("S", "B"), "old");
    const ino_t replaced = Inode(file());
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    EXPECT_EQ(Inode(file()), replaced);
    EXPECT_EQ(value("S", "B"), "new") << "after the hold, reads see the file again";
}

TEST_F(ProfileTransaction, TheFlushKeepsWhatAnotherProgramWroteMeanwhile) {
    WriteBytes(file(), "[Biorhythm]\nState=1\n");
    w16::HoldProfile(kFile);
    WritePrivateProfileString("Biorhythm", "State", "2", kFile);
    WriteBytes(file(), "[Biorhythm]\nState=1\n[Theirs]\nKey=yes\n");
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    EXPECT_EQ(ReadBytes(file()), "[Biorhythm]\nState=2\n[Theirs]\nKey=yes\n");
}

// The copy in memory serves reads only while the file is the one that was read.
TEST_F(ProfileTransaction, AChangedFileIsReadAfresh) {
    struct Change {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
        const char* value;
    };
    const Change changes[] = {
        {"rewritten in place, same size", [](const auto& p) { WriteBytes(p, "[S]\nA=2\n"); }, "2"},
        {"replaced by another file",
         [](const auto& p) {
             WriteBytes(p.string() + ".new", "[S]\nA=3\n");
             std::filesystem::rename(p.string() + ".new", p);
         },
         "3"},
        {"grown", [](const auto& p) { WriteBytes(p, "[S]\nA=4444\n"); }, "4444"},
        {"removed", [](const auto& p) { std::filesystem::remove(p); }, ""},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        WriteBytes(file(), "[S]\nA=1\n");
        // Aged, so that the copy is one the cache may serve again.
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file().c_str(), old, 0), 0);
        ASSERT_EQ(value("S", "A"), "1");
        ASSERT_EQ(value("S", "A"), "1");
        change.apply(file());
        if (std::filesystem::exists(file())) ::utimensat(AT_FDCWD, file().c_str(), old, 0);
        EXPECT_EQ(value("S", "A"), change.value);
    }
}

TEST_F(ProfileTransaction, AFailedWriteIsReportedWithPathAndReasonAndChangesNothing) {
    WriteBytes(file(), "[S]\nA=old\n");
    w16::SetWriteProbe([](WriteStep step) {
        return step == WriteStep::Write ? ProbeAction::Fail : ProbeAction::Proceed;
    });
    testing::internal::CaptureStderr();
    w16::HoldProfile(kFile);
    WritePrivateProfileString("S", "A", "new", kFile);
    EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    const std::string said = testing::internal::GetCapturedStderr();
    w16::SetWriteProbe(nullptr);
    EXPECT_NE(said.find(file().string()), std::string::npos) << said;
    EXPECT_NE(said.find("Input/output error"), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(file()), "[S]\nA=old\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{kFile});
}

// A writer killed at any step leaves at most a hidden file, and only where the file system
// has no unnamed files; the next write removes it.
TEST_F(ProfileTransaction, AKilledWritersTemporaryFileDoesNotOutliveTheNextWrite) {
    const WriteStep steps[] = {WriteStep::Write, WriteStep::Sync, WriteStep::Name, WriteStep::Close,
                               WriteStep::Rename};
    for (bool unnamed : {true, false}) {
        for (WriteStep stop : steps) {
            SCOPED_TRACE(std::to_string(unnamed) + " " + std::to_string(static_cast<int>(stop)));
            std::filesystem::remove_all(windowsDir());
            WriteBytes(file(), "[S]\nA=old\n");
            w16::SetUnnamedTemporaryFiles(unnamed);
            w16::SetWriteProbe([&](WriteStep step) {
                return step == stop ? ProbeAction::Abandon : ProbeAction::Proceed;
            });
            WritePrivateProfileString("S", "A", "new", kFile);
            w16::SetWriteProbe(nullptr);
            const bool named = !unnamed || stop > WriteStep::Name;
            EXPECT_EQ(folderEntries().size(), named ? 2u : 1u);
            EXPECT_TRUE(WritePrivateProfileString("S", "A", "next", kFile));
            EXPECT_EQ(folderEntries(), std::vector<std::string>{kFile});
            EXPECT_EQ(ReadBytes(file()), "[S]\nA=next\n");
        }
    }
}

TEST_F(ProfileTransaction, OnlyLeftoversOfTheSameFileAreRemoved) {
    WriteBytes(windowsDir() / ".BIOINFO.INI.a1B2c3", "stale");
    WriteBytes(windowsDir() / ".WIN.INI.a1B2c3", "another file's");
    WriteBytes(windowsDir() / ".BIOINFO.INI.toolong", "not ours");
    std::filesystem::create_directories(windowsDir() / ".BIOINFO.INI.folder");
    EXPECT_TRUE(WritePrivateProfileString("S", "A", "1", kFile));
    EXPECT_EQ(folderEntries(),
              (std::vector<std::string>{".BIOINFO.INI.folder", ".BIOINFO.INI.toolong",
                                        ".WIN.INI.a1B2c3", kFile}));
}

// Real kills at random moments of a held write of many keys: the file holds all the old
// keys or all the new. A kill between naming the new file and renaming it can leave that
// one hidden file, which the next write removes, so leftovers never pile up.
TEST_F(ProfileTransaction, AKilledTransactionLeavesAllOldOrAllNew) {
    const std::string a = settingsText('a'), b = settingsText('b');
    WriteBytes(file(), "[Other]\nKept=1\n");
    WriteSettings('a');
    ASSERT_EQ(ReadBytes(file()), a);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 200; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                WriteSettings(i % 2 ? 'a' : 'b');
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string text = ReadBytes(file());
        ASSERT_TRUE(text == a || text == b) << "round " << round << ":\n" << text;
        ASSERT_LE(folderEntries().size(), 2u) << "round " << round;
    }
    // A write that changes the file replaces it, and the leftover goes with the old file; one
    // that finds the file as it would write it leaves everything as it is.
    WriteSettings(ReadBytes(file()) == a ? 'b' : 'a');
    EXPECT_EQ(folderEntries(), std::vector<std::string>{kFile});
}

// Two programs flushing at the same moment: the file is one of the two, whole.
TEST_F(ProfileTransaction, TwoWritersAtOnceLeaveOneOfTheirFilesWhole) {
    const std::string a = settingsText('a'), b = settingsText('b');
    for (int round = 0; round < 100; ++round) {
        WriteBytes(file(), "[Other]\nKept=1\n");
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = ::fork();
            ASSERT_GE(writers[w], 0);
            if (writers[w] == 0) {
                ::close(start[1]);
                char go;
                if (::read(start[0], &go, 1) != 1) ::_exit(2);
                WriteSettings(w == 0 ? 'a' : 'b');
                ::_exit(0);
            }
        }
        ::close(start[0]);
        ASSERT_EQ(::write(start[1], "gg", 2), 2);
        ::close(start[1]);
        for (pid_t writer : writers) {
            int status = 0;
            ::waitpid(writer, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string text = ReadBytes(file());
        ASSERT_TRUE(text == a || text == b) << "round " << round << ":\n" << text;
        ASSERT_EQ(folderEntries(), std::vector<std::string>{kFile});
    }
}

} // namespace
