// Tokens of a resource script, after preprocessing: comments are dropped, #include
// files are read in place, #define names are replaced by their tokens, and
// #ifdef/#ifndef/#else/#endif choose the lines that count. #pragma lines are ignored.
#pragma once

#include "tools/rc/diagnostics.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rc {

enum class TokenKind { Identifier, Number, String, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // identifier, punctuation, or the decoded bytes of a string
    int64_t number = 0;
    SourcePos pos;
    std::vector<std::string> expandedFrom; // macros this token came out of
};

// Returns the contents of a file, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

class Lexer {
  public:
    Lexer(FileReader reader, std::vector<std::string> includeDirs);

    // Starts reading a script; the previous one must have reached its end.
    void open(const std::string& path);

    Token next();
    const Token& peek();

    // Reads a file named in the script, relative to the script that names it,
    // then to the include folders; the path it was found at goes to foundPath.
    std::string readNamedFile(const std::string& name, const SourcePos& where, std::string* foundPath);

    // Every file read so far, for the build's dependency list.
    const std::vector<std::string>& filesRead() const { return filesRead_; }

  private:
    struct File {
        std::string path;
        std::string text;
        size_t at = 0;
        int line = 1;
        size_t conditionDepth = 0; // open conditionals when this file was entered
    };

    Token scan();
    Token scanRaw();
    void skipSpaceAndComments();
    void directive();
    void include(const std::string& rest, const SourcePos& pos);
    std::string restOfLine();
    std::vector<Token> tokensOf(const std::string& text, const SourcePos& pos);
    Token scanString(File& file);
    Token scanNumber(File& file);
    bool active() const;
    void skipInactiveLine();
    void pushFile(const std::string& path, std::string text);
    SourcePos here() const;

    FileReader reader_;
    std::vector<std::string> includeDirs_;
    std::vector<File> files_;
    struct Condition {
        bool on; // whether its lines count
        SourcePos opened;
    };
    std::vector<Condition> conditions_; // one per open #ifdef
    std::map<std::string, std::vector<Token>> macros_;
    std::deque<Token> pending_;
    std::optional<Token> peeked_;
    SourcePos endPos_; // where the last file ended
    std::vector<std::string> filesRead_;
};

} // namespace rc
