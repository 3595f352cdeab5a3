/*
 * Decides where a printed PDF goes and what it is called, then writes it without replacing an
 * existing file. OutputFolder resolves the chosen folder, falling back to the user's documents
 * folder, and PdfFileNameFor turns a document title into a usable UTF-8 file name. WriteNewPdf
 * writes to a temporary file in the target folder and gives it its final name only when it is
 * complete. A name already taken leads to a numbered one.
 */
#include "platform/gdi/printer/pdf_file.h"

#include "platform/gdi/fonts.h"
#include "platform/kernel/paths.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace w16::printer {
namespace {

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The value of one XDG_*_DIR line: "$HOME/Documents" or an absolute path, in quotes.
std::string UserDirValue(const std::string& line, const std::string& home) {
    size_t open = line.find('"'), close = line.rfind('"');
    // A missing quote, or a single one found from both ends, gives an empty value.
    if (open == std::string::npos || close <= open) return "";
    std::string value = line.substr(open + 1, close - open - 1);
    // With the home /home/user, "$HOME/Documents" becomes /home/user/Documents. Other relative
    // values are refused.
    if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
    return value.empty() || value[0] != '/' ? "" : value;
}

std::string ConfiguredDocumentsFolder(const std::string& home) {
    std::ifstream in(ConfigHome() + "/user-dirs.dirs");
    std::string line;
    // The first matching line decides. If the file cannot be opened, the loop does not run and the
    // result is empty.
    while (std::getline(in, line))
        if (line.rfind("XDG_DOCUMENTS_DIR=", 0) == 0) return UserDirValue(line, home);
    return "";
}

// renameat2(RENAME_NOREPLACE) where the file system has it, else link and unlink.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two codes mean that the call or its flag is not supported. Others, EEXIST above
    // all, go to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // link also fails with EEXIST on a taken name, so the fallback does not overwrite either.
    if (link(from.c_str(), to.c_str()) != 0) return -1;
    unlink(from.c_str());
    return 0;
}

// mkstemp makes the file private; a document gets the user's usual permissions.
mode_t CurrentUmask() {
    // The mask can only be read by setting it, so it is replaced and put back at once.
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// "Report.pdf" with 2 becomes "Report (2).pdf". The name must contain a full stop, since the
// second substr throws without one; PdfFileNameFor always supplies it.
std::string NumberedName(const std::string& fileName, int number) {
    if (number == 1) return fileName;
    size_t dot = fileName.rfind('.');
    return fileName.substr(0, dot) + " (" + std::to_string(number) + ")" + fileName.substr(dot);
}

} // namespace

std::string DocumentsFolder() {
    std::string home = HomeDirectory();
    std::string configured = ConfiguredDocumentsFolder(home);
    // Returned without a check that it exists; WriteNewPdf creates missing folders.
    if (!configured.empty()) return configured;
    if (IsFolder(home + "/Documents")) return home + "/Documents";
    return home;
}

std::string OutputFolder(const std::string& chosen) {
    if (chosen.empty()) return DocumentsFolder();
    if (chosen == "~") return HomeDirectory();
    if (chosen.rfind("~/", 0) == 0) return HomeDirectory() + chosen.substr(1);
    // A relative folder counts from the home directory, not from the current one.
    return chosen[0] == '/' ? chosen : HomeDirectory() + "/" + chosen;
}

std::string Utf8Of(std::string_view ansi) {
    std::string out;
    for (char c : ansi) {
        // Control characters become underscores. The rest take one to three bytes: U+00E9 gives C3
        // A9 and U+20AC gives E2 82 AC.
        const char32_t u = UnicodeOf(static_cast<BYTE>(c));
        if (u < 0x20 || u == 0x7F) {
            out += '_';
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::string PdfFileNameFor(std::string_view documentName) {
    std::string name = Utf8Of(documentName);
    // Done before trimming, so "../x" first becomes ".._x" and then "_x", a single name within the
    // folder.
    std::replace(name.begin(), name.end(), '/', '_');
    // No hidden files, and no "name..pdf" from a name that ends in a full stop.
    size_t first = name.find_first_not_of(". ");
    size_t last = name.find_last_not_of(". ");
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    if (name.empty()) name = "Untitled";
    // Leave room for " (9999).pdf" within a common file system's 255 bytes, cutting
    // between characters.
    size_t cut = std::min<size_t>(name.size(), 240);
    // Steps back while the first byte cut off is a continuation byte, so no character is split.
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    name.resize(cut);
    return name + ".pdf";
}

Result<std::string> WriteNewPdf(const std::string& folder, const std::string& fileName,
                                const std::vector<unsigned char>& bytes) {
    std::error_code made;
    if (!IsFolder(folder) && !std::filesystem::create_directories(folder, made))
        return Error{"cannot make the folder " + folder + ": " + made.message()};
    // Kept in the target folder because a rename cannot cross file systems.
    std::string temporary = folder + "/.pdf-XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) return Error{"cannot write in " + folder + ": " + std::strerror(errno)};
    fchmod(fd, 0666 & ~CurrentUmask());
    size_t written = 0;
    // write may take only part of the data, so the loop goes on from what was accepted and retries
    // after a signal.
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // The data is flushed to disk before the file gets its final name.
    bool complete = written == bytes.size() && fsync(fd) == 0;
    // Saved now because close and unlink may change errno.
    int error = errno;
    if (close(fd) != 0 || !complete) {
        unlink(temporary.c_str());
        return Error{"cannot write in " + folder + ": " + std::strerror(error)};
    }
    // Tries "Report.pdf", then "Report (2).pdf" and so on. Only a taken name leads to the next
    // number; any other error ends the search, and the temporary file is removed.
    for (int number = 1; number <= 9999; ++number) {
        std::string path = folder + "/" + NumberedName(fileName, number);
        if (RenameNoReplace(temporary, path) == 0) return path;
        if (errno != EEXIST) break;
    }
    error = errno;
    unlink(temporary.c_str());
    return Error{"cannot name the document in " + folder + ": " + std::strerror(error)};
}

} // namespace w16::printer
