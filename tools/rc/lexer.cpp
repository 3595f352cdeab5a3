/*
 * Turns script text into tokens on demand. next() serves the peeked token first, then queued macro
 * replacements, then what scan() reads from the top of a stack of open files. scan() obeys
 * directives and skips inactive lines on the way; an #include pushes a file, and reaching its end
 * pops it, so reading resumes after the directive. Conditions share one stack across files, and
 * each file records the depth at which it was entered. Without an open() first, next() yields only
 * the End token.
 */
#include "tools/rc/lexer.h"

#include <algorithm>
#include <cctype>

namespace rc {
namespace {

constexpr size_t kMaxIncludeDepth = 32;

// The character functions are undefined for negative values, which bytes above 0x7F may be as
// plain char, hence the casts.
bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Keeps the slash so that a name can be appended directly: "res/app.rc" gives "res/", and "app.rc"
// gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

Lexer::Lexer(FileReader reader, std::vector<std::string> includeDirs)
    : reader_(std::move(reader)), includeDirs_(std::move(includeDirs)) {}

void Lexer::open(const std::string& path) {
    std::optional<std::string> text = reader_(path);
    if (!text) throw CompileError({path, 0}, "cannot read the file");
    filesRead_.push_back(path);
    pushFile(path, std::move(*text));
}

void Lexer::pushFile(const std::string& path, std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3); // a UTF-8 byte-order mark
    // Growing files_ may move its elements, so a File reference taken before this call must not be
    // used after it.
    files_.push_back(File{path, std::move(text), 0, 1, conditions_.size()});
}

SourcePos Lexer::here() const { return files_.empty() ? SourcePos{} : SourcePos{files_.back().path, files_.back().line}; }

// The reference holds until next() takes the token. Looking ahead may already run directives and
// enter or leave files.
const Token& Lexer::peek() {
    if (!peeked_) peeked_ = next();
    return *peeked_;
}

Token Lexer::next() {
    if (peeked_) {
        Token token = std::move(*peeked_);
        peeked_.reset();
        return token;
    }
    for (;;) {
        Token token;
        if (pending_.empty()) {
            token = scan();
        } else {
            token = std::move(pending_.front());
            pending_.pop_front();
        }
        if (token.kind != TokenKind::Identifier) return token;
        auto macro = macros_.find(token.text);
        const auto& from = token.expandedFrom;
        // A name is not replaced again inside its own expansion, which ends cycles: with A defined
        // as B and B as A, A becomes B, then an A that carries both names and is returned as it
        // stands.
        if (macro == macros_.end() || std::find(from.begin(), from.end(), token.text) != from.end()) return token;
        // Pushing to the front in reverse keeps the body in order and ahead of tokens already
        // waiting. The copies take the position of the use, so errors point there and not at the
        // #define. An empty body queues nothing, and the name just vanishes.
        for (auto body = macro->second.rbegin(); body != macro->second.rend(); ++body) {
            Token copy = *body;
            copy.pos = token.pos;
            copy.expandedFrom = from;
            copy.expandedFrom.push_back(token.text);
            pending_.push_front(std::move(copy));
        }
    }
}

Token Lexer::scan() {
    for (;;) {
        if (files_.empty()) return Token{TokenKind::End, "end of input", 0, endPos_, {}};
        skipSpaceAndComments();
        File& file = files_.back();
        if (file.at >= file.text.size()) {
            // Conditions opened in a file must close in it; those of the including files lie below
            // conditionDepth and may stay open.
            if (conditions_.size() > file.conditionDepth)
                throw CompileError(conditions_.back().opened, "#ifdef without #endif");
            // Must precede the pop, since here() reads the top file. Later End tokens report this
            // position.
            endPos_ = here();
            files_.pop_back();
            continue;
        }
        // Finds the start of the current line, to accept '#' only after blanks. In "x\n #if" the
        // '#' is at 3, the newline at 1 and lineStart is 2. At offset 0 the guards keep at - 1
        // from wrapping around.
        size_t lineStart = file.text.rfind('\n', file.at == 0 ? 0 : file.at - 1);
        lineStart = (lineStart == std::string::npos || file.at == 0) ? 0 : lineStart + 1;
        bool firstOnLine = std::all_of(file.text.begin() + static_cast<long>(lineStart),
                                       file.text.begin() + static_cast<long>(file.at),
                                       [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
        if (file.text[file.at] == '#' && firstOnLine) {
            directive();
            continue;
        }
        // Tested after directives, because an inactive stretch must still see the #else or #endif
        // that ends it.
        if (!active()) {
            skipInactiveLine();
            continue;
        }
        return scanRaw();
    }
}

void Lexer::skipSpaceAndComments() {
    File& file = files_.back();
    const std::string& text = file.text;
    while (file.at < text.size()) {
        char c = text[file.at];
        if (c == '\n') {
            ++file.line;
            ++file.at;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
            ++file.at;
        } else if (c == '/' && file.at + 1 < text.size() && text[file.at + 1] == '/') {
            while (file.at < text.size() && text[file.at] != '\n') ++file.at;
        } else if (c == '/' && file.at + 1 < text.size() && text[file.at + 1] == '*') {
            SourcePos opened = here();
            size_t close = text.find("*/", file.at + 2);
            if (close == std::string::npos) throw CompileError(opened, "comment not closed");
            // Newlines jumped over here would otherwise be missing from the line count.
            file.line += static_cast<int>(std::count(text.begin() + static_cast<long>(file.at),
                                                     text.begin() + static_cast<long>(close), '\n'));
            file.at = close + 2;
        } else {
            return;
        }
    }
}

// Stops on the newline and leaves it for skipSpaceAndComments(), which counts it.
void Lexer::skipInactiveLine() {
    File& file = files_.back();
    while (file.at < file.text.size() && file.text[file.at] != '\n') ++file.at;
}

// Joins continued lines with a space, so tokens on either side stay apart, and counts the newlines
// it swallows. The final newline is left unread for skipSpaceAndComments() to count.
std::string Lexer::restOfLine() {
    File& file = files_.back();
    std::string line;
    while (file.at < file.text.size() && file.text[file.at] != '\n') {
        if (file.text[file.at] == '\\' && file.at + 1 < file.text.size() && file.text[file.at + 1] == '\n') {
            file.at += 2;
            ++file.line;
            line += ' ';
            continue;
        }
        line += file.text[file.at++];
    }
    return line;
}

// With no condition open this is true, so text outside every #ifdef counts.
bool Lexer::active() const {
    return std::all_of(conditions_.begin(), conditions_.end(), [](const Condition& c) { return c.on; });
}

void Lexer::directive() {
    // Taken before restOfLine(), which moves the line number on when the directive is continued.
    SourcePos pos = here();
    ++files_.back().at; // '#'
    std::string line = restOfLine();
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos) return;
    size_t nameEnd = at;
    while (nameEnd < line.size() && isIdentChar(line[nameEnd])) ++nameEnd;
    const std::string name = line.substr(at, nameEnd - at);
    const std::string rest = line.substr(nameEnd);
    // Handled before the line is split into tokens, because scanRaw() rejects characters such as
    // '<' and '.' that file names need.
    if (name == "include" && active()) {
        include(rest, pos);
        return;
    }
    // Other directives in inactive text are not split into tokens, so nothing in them can raise an
    // error.
    std::vector<Token> words = name == "ifdef" || name == "ifndef" || name == "else" || name == "endif" || active()
                                   ? tokensOf(rest, pos)
                                   : std::vector<Token>{};
    auto needName = [&]() -> const std::string& {
        if (words.empty() || words[0].kind != TokenKind::Identifier)
            throw CompileError(pos, "expected a name after #" + name);
        return words[0].text;
    };
    if (name == "ifdef" || name == "ifndef") {
        // Pushed although its name is not looked at, so that the matching #endif has an entry to
        // pop.
        if (!active()) {
            conditions_.push_back({false, pos});
            return;
        }
        bool defined = macros_.count(needName()) != 0;
        conditions_.push_back({name == "ifdef" ? defined : !defined, pos});
    } else if (name == "else") {
        // A file cannot switch or close a condition of the file that included it: entered with one
        // open, it fails here while the size is still 1.
        if (conditions_.size() <= files_.back().conditionDepth) throw CompileError(pos, "#else without #ifdef");
        // The enclosing conditions decide first: inside an inactive block both branches of a
        // nested #ifdef stay off.
        bool outer = std::all_of(conditions_.begin(), conditions_.end() - 1, [](const Condition& c) { return c.on; });
        conditions_.back().on = outer && !conditions_.back().on;
    } else if (name == "endif") {
        if (conditions_.size() <= files_.back().conditionDepth) throw CompileError(pos, "#endif without #ifdef");
        conditions_.pop_back();
    } else if (!active() || name == "pragma") {
        return;
    } else if (name == "define") {
        const std::string& macro = needName();
        // Only a parenthesis touching the name means parameters: "#define A(x)" is refused, while
        // "#define A (1)" defines three tokens.
        size_t afterName = rest.find(macro) + macro.size();
        if (afterName < rest.size() && rest[afterName] == '(')
            throw CompileError(pos, "#define with parameters is not supported");
        // The body is stored unexpanded; names in it are looked up at each use, so they may be
        // defined later. A second #define replaces the first.
        macros_[macro] = std::vector<Token>(words.begin() + 1, words.end());
    } else if (name == "undef") {
        macros_.erase(needName());
    } else if (name == "error") {
        throw CompileError(pos, "#error" + rest);
    } else {
        throw CompileError(pos, "unsupported directive #" + name);
    }
}

void Lexer::include(const std::string& rest, const SourcePos& pos) {
    size_t open = rest.find_first_not_of(" \t");
    char closing = open == std::string::npos ? 0 : rest[open] == '"' ? '"' : rest[open] == '<' ? '>' : 0;
    size_t close = closing ? rest.find(closing, open + 1) : std::string::npos;
    if (close == std::string::npos) throw CompileError(pos, "expected a file name in quotes after #include");
    // The script itself counts as one of the files. The limit turns a file that includes itself
    // into an error instead of endless reading.
    if (files_.size() >= kMaxIncludeDepth) throw CompileError(pos, "#include nested too deeply");
    std::string found;
    std::string text = readNamedFile(rest.substr(open + 1, close - open - 1), pos, &found);
    pushFile(found, std::move(text));
}

std::vector<Token> Lexer::tokensOf(const std::string& text, const SourcePos& pos) {
    // The text poses as a file on the stack so that the ordinary scanning methods can read it;
    // starting at pos.line makes its tokens report the directive's place. It is popped before
    // returning, so scan() never sees it.
    files_.push_back(File{pos.file, text, 0, pos.line, conditions_.size()});
    std::vector<Token> tokens;
    for (;;) {
        skipSpaceAndComments();
        File& file = files_.back();
        if (file.at >= file.text.size()) break;
        tokens.push_back(scanRaw());
    }
    files_.pop_back();
    return tokens;
}

// The caller must have skipped blanks and checked that a character is left. A minus sign is a
// token of its own, so numbers come out non-negative.
Token Lexer::scanRaw() {
    File& file = files_.back();
    char c = file.text[file.at];
    if (c == '"') return scanString(file);
    if (std::isdigit(static_cast<unsigned char>(c))) return scanNumber(file);
    Token token{TokenKind::Identifier, {}, 0, here(), {}};
    if (isIdentStart(c)) {
        size_t start = file.at;
        while (file.at < file.text.size() && isIdentChar(file.text[file.at])) ++file.at;
        token.text = file.text.substr(start, file.at - start);
        return token;
    }
    if (std::string(",|(){}-+~").find(c) == std::string::npos)
        throw CompileError(here(), std::string("unexpected character '") + c + "'");
    ++file.at;
    token.kind = TokenKind::Punct;
    token.text = std::string(1, c);
    return token;
}

Token Lexer::scanNumber(File& file) {
    Token token{TokenKind::Number, {}, 0, here(), {}};
    const std::string& text = file.text;
    size_t start = file.at;
    int base = 10;
    if (text[file.at] == '0' && file.at + 1 < text.size() && (text[file.at + 1] == 'x' || text[file.at + 1] == 'X')) {
        base = 16;
        file.at += 2;
    }
    size_t digits = file.at;
    uint64_t value = 0;
    while (file.at < text.size() && std::isxdigit(static_cast<unsigned char>(text[file.at]))) {
        char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text[file.at])));
        int digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : d - 'a' + 10;
        // In a decimal number a letter ends the digits: "12ab" stops at 'a' and is reported below
        // as malformed "12a". A leading zero does not mean octal, so "010" is ten.
        if (digit >= base) break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        // Checked after each digit, so the 64-bit value cannot overflow however long the number
        // is.
        if (value > 0xFFFFFFFFu) throw CompileError(token.pos, "number does not fit in 32 bits");
        ++file.at;
    }
    // Can only happen after 0x, since a decimal number starts on a digit.
    if (file.at == digits) throw CompileError(token.pos, "expected hexadecimal digits after 0x");
    while (file.at < text.size() && std::string("lLuU").find(text[file.at]) != std::string::npos) ++file.at;
    if (file.at < text.size() && isIdentChar(text[file.at]))
        throw CompileError(token.pos, "malformed number '" + text.substr(start, file.at - start + 1) + "'");
    token.number = static_cast<int64_t>(value);
    token.text = text.substr(start, file.at - start);
    return token;
}

// Bytes other than quotes and escapes are copied unchanged, so UTF-8 text stays UTF-8.
// Neighbouring strings come out as separate tokens.
Token Lexer::scanString(File& file) {
    Token token{TokenKind::String, {}, 0, here(), {}};
    const std::string& text = file.text;
    ++file.at;
    for (;;) {
        if (file.at >= text.size() || text[file.at] == '\n') throw CompileError(token.pos, "string not closed");
        char c = text[file.at++];
        if (c == '"') {
            if (file.at < text.size() && text[file.at] == '"') { // "" stands for one quote
                token.text += '"';
                ++file.at;
                continue;
            }
            return token;
        }
        if (c != '\\') {
            token.text += c;
            continue;
        }
        if (file.at >= text.size()) throw CompileError(token.pos, "string not closed");
        char escaped = text[file.at++];
        switch (escaped) {
        case 'n': token.text += '\n'; break;
        case 't': token.text += '\t'; break;
        case 'r': token.text += '\r'; break;
        case 'a': token.text += '\b'; break; // right-aligns the rest of a menu item
        case '\\': token.text += '\\'; break;
        case '"': token.text += '"'; break;
        default: throw CompileError(token.pos, std::string("unknown escape \\") + escaped + " in string");
        }
    }
}

// The first candidate the reader can open wins. For "a.bmp" named in "res/app.rc" with include
// folder "inc", it tries "res/a.bmp", then "inc/a.bmp"; a name starting with '/' is tried only as
// given. foundPath may be null.
std::string Lexer::readNamedFile(const std::string& name, const SourcePos& where, std::string* foundPath) {
    std::vector<std::string> candidates;
    if (!name.empty() && name[0] == '/') {
        candidates.push_back(name);
    } else {
        candidates.push_back(folderOf(where.file) + name);
        for (const std::string& dir : includeDirs_) candidates.push_back(dir + "/" + name);
    }
    for (const std::string& path : candidates) {
        std::optional<std::string> text = reader_(path);
        if (!text) continue;
        // A file read repeatedly through this method is listed once.
        if (std::find(filesRead_.begin(), filesRead_.end(), path) == filesRead_.end()) filesRead_.push_back(path);
        if (foundPath) *foundPath = path;
        return std::move(*text);
    }
    throw CompileError(where, "cannot find the file \"" + name + "\"");
}

} // namespace rc
