// Writing profiles: edits keep every other line in place, and every change replaces the
// file as a whole, so an interrupted write leaves the old file or the new one.
#include "platform/kernel/atomicfile.h"
#include "tempconfig.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using w16::ProbeAction;
using w16::WriteStep;

// The iterator holds a descriptor of its own while it walks the folder, and that one is counted
// too. It adds the same to every call, so two counts can be compared with each other, but one
// count alone is not the exact number.
size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// One call of WritePrivateProfileString. A null value asks for the key to be deleted, and a null
// key for the whole section.
struct Edit {
    const char* section;
    const char* key;
    const char* value;
};

// The edits run in order on the same file, and only the final text is compared, byte for byte.
struct EditCase {
    const char* name;
    std::string before; // empty: no file
    std::vector<Edit> edits;
    std::string after;
};

// The paths come from root_, which SetUp fills in, so they are valid only inside a running test.
class ProfileWrite : public TempConfig {
  protected:
    std::filesystem::path file() const { return windowsDir() / "BIOINFO.INI"; }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(windowsDir()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before a test compares
        // them with a list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ProfileWrite, EditsKeepOrderCommentsAndLineEndings) {
    const EditCase cases[] = {
        {"creates file, section and key", "", {{"S", "k", "v"}}, "[S]\nk=v\n"},
        {"replaces the first match, keeps the file's spelling",
         "; c\n[S]\nState=1\nstate=9\nB=2\n", {{"s", "STATE", "3"}}, "; c\n[S]\nState=3\nstate=9\nB=2\n"},
        {"adds a key after the section's last line",
         "[S]\nA=1\n\n[T]\nX=1\n", {{"S", "B", "2"}}, "[S]\nA=1\nB=2\n\n[T]\nX=1\n"},
        {"adds a section at the end", "[S]\nA=1\n", {{"T", "X", "1"}}, "[S]\nA=1\n\n[T]\nX=1\n"},
        {"trims names and value", "[S]\nA=1\n", {{" S ", " A ", "  5  "}}, "[S]\nA=5\n"},
        {"null value deletes every copy of the key",
         "[S]\nA=1\nB=2\na=3\n", {{"S", "A", nullptr}}, "[S]\nB=2\n"},
        {"null key deletes every copy of the section",
         "[S]\nA=1\n[T]\nX=1\n[s]\nC=3\n", {{"S", nullptr, nullptr}}, "[T]\nX=1\n"},
        {"keeps CRLF", "[S]\r\nA=1\r\n", {{"S", "B", "2"}}, "[S]\r\nA=1\r\nB=2\r\n"},
        {"ends a file that had no final newline", "[S]\nA=1", {{"S", "B", "2"}}, "[S]\nA=1\nB=2\n"},
        {"keeps junk and keys outside sections",
         "junk\nk=v\n[S]\n\x01\xff\n", {{"S", "A", "1"}}, "junk\nk=v\n[S]\n\x01\xff\nA=1\n"},
        {"later sections are found after lines come and go",
         "[A]\nx=1\n[B]\ny=1\n[C]\nz=1\n",
         {{"A", "n", "2"}, {"B", "m", "3"}, {"A", "x", nullptr}, {"C", "w", "4"}, {"B", nullptr, nullptr},
          {"C", "v", "5"}},
         "[A]\nn=2\n[C]\nz=1\nw=4\nv=5\n"},
        {"section then key round trip", "",
         {{"Biorhythm", "State", "1"}, {"Color", "BiobkColor", "1"}, {"Biorhythm", "DisplayDate", "0"}},
         "[Biorhythm]\nState=1\nDisplayDate=0\n\n[Color]\nBiobkColor=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the previous case's file has to go first, or a case
        // without a starting text would edit it.
        std::filesystem::remove(file());
        if (!c.before.empty()) WriteBytes(file(), c.before);
        for (const auto& e : c.edits)
            EXPECT_TRUE(WritePrivateProfileString(e.section, e.key, e.value, "BIOINFO.INI"));
        // ReadBytes opens the file in binary, so a CRLF turned into LF would fail here.
        EXPECT_EQ(ReadBytes(file()), c.after);
    }
}

TEST_F(ProfileWrite, WrittenValuesReadBack) {
    ASSERT_TRUE(WritePrivateProfileString("Biorhythm", "SuperUserBirthday", "1990,05,11", "BIOINFO.INI"));
    char buffer[80];
    // Section, key and file name are all given in another case than they were written in. The
    // result is the length without the closing zero: 4 + 1 + 2 + 1 + 2 = 10.
    EXPECT_EQ(GetPrivateProfileString("biorhythm", "superuserbirthday", "", buffer, 80, "bioinfo.ini"), 10);
    EXPECT_STREQ(buffer, "1990,05,11");
}

TEST_F(ProfileWrite, RefusesWhatWouldNotReadBackAndLeavesTheFile) {
    const std::string before = "[S]\nA=1\n";
    WriteBytes(file(), before);
    // Written as they are, these would change the shape of the file: a line break splits the value
    // over two lines, "A=B" moves the first equals sign, "]" closes the header early, and a key
    // starting with ";" or "[" turns into a comment or a header. Names that are null, empty or
    // blank name nothing.
    const Edit refused[] = {
        {nullptr, "A", "1"}, {"S", "A", "two\nlines"}, {"S", "A", "cr\r"}, {"S", "A=B", "1"},
        {"S]x", "A", "1"},   {"", "A", "1"},           {"S", " ", "1"},    {"S", ";A", "1"},
        {"S", "[A", "1"},
    };
    for (const auto& e : refused) {
        EXPECT_FALSE(WritePrivateProfileString(e.section, e.key, e.value, "BIOINFO.INI"));
        // Comparing after every refusal ties a damaged file to the row that caused it.
        EXPECT_EQ(ReadBytes(file()), before);
    }
}

TEST_F(ProfileWrite, DeletingFromAMissingFileCreatesNothing) {
    // Nothing to delete counts as success, so the result is TRUE although no file is made.
    EXPECT_TRUE(WritePrivateProfileString("S", "A", nullptr, "BIOINFO.INI"));
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, "BIOINFO.INI"));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(ProfileWrite, AFileNamedInAnotherCaseIsTheOneWritten) {
    WriteBytes(windowsDir() / "win.ini", "[windows]\n");
    EXPECT_TRUE(WriteProfileString("windows", "device", "PDF,PDF,FILE:"));
    EXPECT_EQ(ReadBytes(windowsDir() / "win.ini"), "[windows]\ndevice=PDF,PDF,FILE:\n");
    // Host file names can differ by case alone, so a second file such as WIN.INI beside win.ini
    // would show up here.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"win.ini"});
}

TEST_F(ProfileWrite, ALinkStaysALinkToTheReplacedFile) {
    WriteBytes(root_ / "real.ini", "[S]\nA=1\n");
    // The link is made without WriteBytes, which would otherwise create the folder.
    std::filesystem::create_directories(windowsDir());
    std::filesystem::create_symlink(root_ / "real.ini", file());
    EXPECT_TRUE(WritePrivateProfileString("S", "A", "2", "BIOINFO.INI"));
    // Renaming a new file over the link's own path would replace the link and leave real.ini old,
    // so the link has to be followed before the file is replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(ReadBytes(root_ / "real.ini"), "[S]\nA=2\n");
}

TEST_F(ProfileWrite, AReadOnlyFileStaysAsItIs) {
    WriteBytes(file(), "[S]\nA=1\n");
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // A rename needs write permission on the folder, not on the file it replaces, so the refusal
    // has to come from the file's own permissions.
    EXPECT_FALSE(WritePrivateProfileString("S", "A", "2", "BIOINFO.INI"));
    EXPECT_EQ(ReadBytes(file()), "[S]\nA=1\n");
    std::filesystem::permissions(file(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_TRUE(WritePrivateProfileString("S", "A", "2", "BIOINFO.INI"));
    // The mode is now 0640. A replacement is a new file with a mode of its own, so the group's
    // read bit survives only if it is carried over.
    EXPECT_EQ(std::filesystem::status(file()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read)
        << "the replacement keeps the file's permissions";
}

TEST_F(ProfileWrite, AFolderOrPipeInTheFilesPlaceIsLeftAlone) {
    for (bool pipe : {false, true}) {
        // The first round leaves a folder at file(), where mkfifo would fail in the second.
        std::filesystem::remove_all(windowsDir());
        std::filesystem::create_directories(pipe ? windowsDir() : file());
        if (pipe) {
            ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
        }
        char buffer[8];
        // Opening a pipe for reading normally waits until a writer appears, so a reader that did
        // not look at the file type first could hang here. The answer is the default, "dflt", with
        // length 4.
        EXPECT_EQ(GetPrivateProfileString("S", "A", "dflt", buffer, 8, "BIOINFO.INI"), 4);
        EXPECT_FALSE(WritePrivateProfileString("S", "A", "1", "BIOINFO.INI"));
        EXPECT_EQ(std::filesystem::status(file()).type(),
                  pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
    }
}

// Stop the write before each step, either as a failed system call or as a killed process:
// the file holds the old text or the new, and a failed write cleans up after itself.
TEST_F(ProfileWrite, AnInterruptedWriteLeavesTheOldFileOrTheNew) {
    const std::string before = "; kept\n[S]\nA=old\n";
    const std::string after = "; kept\n[S]\nA=new\n";
    const WriteStep steps[] = {WriteStep::CreateTemporary, WriteStep::Write,  WriteStep::Sync, WriteStep::Name,
                               WriteStep::Close,           WriteStep::Rename, WriteStep::SyncFolder};
    // Counted before the first of the 14 rounds, so that a descriptor left open in any of them
    // shows at the end.
    const size_t descriptors = OpenDescriptors();
    for (WriteStep stop : steps) {
        for (ProbeAction action : {ProbeAction::Fail, ProbeAction::Abandon}) {
            SCOPED_TRACE(static_cast<int>(stop) * 10 + static_cast<int>(action));
            std::filesystem::remove_all(windowsDir());
            WriteBytes(file(), before);
            // The probe is asked before each step and stops only the chosen one; the others
            // proceed.
            w16::SetWriteProbe([&](WriteStep step) { return step == stop ? action : ProbeAction::Proceed; });
            BOOL written = WritePrivateProfileString("S", "A", "new", "BIOINFO.INI");
            // The lambda refers to this round's stop and action, so it must not stay installed
            // after the round.
            w16::SetWriteProbe(nullptr);

            // The result is FALSE even when only the folder's sync was stopped and the new text is
            // already in place, so FALSE does not prove that the file is unchanged.
            EXPECT_FALSE(written);
            // A stop at Rename comes before the rename and still leaves the old text; SyncFolder
            // is the one step that follows it.
            bool renamed = stop == WriteStep::SyncFolder;
            EXPECT_EQ(ReadBytes(file()), renamed ? after : before);
            // An abandoned write stands for a killed process, which cannot clean up, so its
            // leftovers are allowed.
            if (action == ProbeAction::Fail) {
                EXPECT_EQ(folderEntries(), std::vector<std::string>{"BIOINFO.INI"});
            }
            // What a killed writer leaves behind never passes for the file itself.
            char buffer[8];
            GetPrivateProfileString("S", "A", "", buffer, 8, "BIOINFO.INI");
            EXPECT_STREQ(buffer, renamed ? "new" : "old");
        }
    }
    EXPECT_EQ(OpenDescriptors(), descriptors) << "no write leaves a file open";
}

// A real kill at a random moment, many times over a large file.
TEST_F(ProfileWrite, AKilledWriterLeavesAWholeFile) {
    const std::string a(200000, 'a'), b(200000, 'b');
    ASSERT_TRUE(WritePrivateProfileString("S", "A", a.c_str(), "BIOINFO.INI"));
    const std::string oldText = ReadBytes(file());
    const std::string newText = "[S]\nA=" + b + "\n";
    // The kill comes about 2 ms after the fork in round 0 and 23 ms in round 7, so it falls at
    // different points of the writes.
    for (int round = 0; round < 8; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child never returns into the test runner. It begins with
            // b, because the file may still hold a.
            for (int i = 0;; ++i)
                WritePrivateProfileString("S", "A", (i % 2 ? a : b).c_str(), "BIOINFO.INI");
        }
        ::usleep(2000 + round * 3000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // waitpid has returned, so the writer is gone and the file cannot change while it is read.
        std::string text = ReadBytes(file());
        // A whole file has 200007 bytes. Comparing inside EXPECT_TRUE keeps both long texts out of
        // a failure message.
        EXPECT_TRUE(text == oldText || text == newText) << "round " << round << ", " << text.size() << " bytes";
    }
}

} // namespace
