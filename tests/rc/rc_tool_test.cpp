// The rc command as the build runs it: its exit status fails the build on errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// The status is the command's exit code, or -1 if it could not be started or did not exit
// normally.
struct RcRun {
    int status;
    std::string output;
};

// The shell splits the argument string, so paths with spaces would break apart. Standard error is
// merged into the output, which lets tests compare the messages.
RcRun runRc(const std::string& arguments) {
    std::string command = std::string(RC_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start rc"};
    std::string output;
    // Reading to the end of the pipe before pclose keeps a command with much output from blocking
    // on a full pipe.
    char chunk[256];
    while (size_t got = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, got);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A file that cannot be opened gives an empty string, so the searches in the tests fail without an
// exception.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RcTool, ErrorsNameFileAndLineAndFail) {
    const std::string out = testing::TempDir() + "rc_tool_bad.cpp";
    // A file left by an earlier run would make the check for absent output fail.
    std::remove(out.c_str());
    RcRun run = runRc("--symbol Bad -o " + out + " " RC_FIXTURES "/bad.rc");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, RC_FIXTURES "/bad.rc:4: expected ',' before the control id, found '1'\n");
    EXPECT_FALSE(std::ifstream(out).good()) << "no tables are written";
}

TEST(RcTool, AMissingScriptIsAnError) {
    RcRun run = runRc("--symbol S -o " + testing::TempDir() + "rc_tool_none.cpp /nonexistent/a.rc");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "/nonexistent/a.rc: cannot read the file\n");
}

TEST(RcTool, WritesTablesAndTheFilesTheyCameFrom) {
    const std::string out = testing::TempDir() + "rc_tool_sample.cpp";
    RcRun run = runRc("--symbol Sample -o " + out + " --depfile " + out + ".d " RC_FIXTURES "/sample.rc");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(slurp(out).find("const w16::res::ResourceSet& Sample() {"), std::string::npos);
    std::string deps = slurp(out + ".d");
    // Searching backwards from position 0 can match only at the start, so the depfile must open
    // with the output path as its rule target.
    EXPECT_EQ(deps.rfind(out + ":", 0), 0u);
    EXPECT_NE(deps.find(RC_FIXTURES "/dot.pic"), std::string::npos);
    EXPECT_NE(deps.find(RC_FIXTURES "/face.pic"), std::string::npos);
}

TEST(RcTool, RefusesIncompleteCommandLines) {
    // Usage errors exit with 2, unlike the 1 for a script that fails. The cases are no arguments,
    // no symbol, a symbol starting with a digit, no output file and an unknown option.
    for (const char* arguments : {"", "-o x.cpp a.rc", "--symbol 9bad -o x.cpp a.rc", "--symbol S a.rc", "--bogus"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(runRc(arguments).status, 2);
    }
}

} // namespace
