/*
 * Parses a resource script by recursive descent and collects menus, accelerators, dialogs,
 * pictures and strings in a Script. Compiler::compile opens the file and runs a Parser over the
 * shared Lexer; run reads a name and a type word, lets the method for that type read the body, and
 * stores the result through add. STRINGTABLE has no name and fills script_.strings itself. Command
 * ids, coordinates and styles share one expression grammar, each with its own range check. An
 * error in the script is thrown as a CompileError at a token's position, so the first one ends the
 * parse.
 */
#include "tools/rc/compiler.h"

#include "platform/kernel/check.h"
#include "tools/rc/constants.h"
#include "tools/rc/encoding.h"
#include "tools/rc/picture.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace rc {
namespace {

using w16::res::AccelEntry;

// For names written in this code, where a failed lookup is a mistake here and not in the script,
// hence a check instead of a CompileError. Names from the script are looked up in primary.
uint32_t constant(const char* name) {
    std::optional<uint32_t> value = LookupConstant(name);
    W16_CHECK(value);
    return *value;
}

// Every control is a visible child.
uint32_t controlBase() { return constant("WS_CHILD") | constant("WS_VISIBLE"); }

// Controls that take their class and style from the statement; defaultStyle names
// constants joined by '|'.
struct ControlKind {
    const char* keyword;
    const char* className;
    // No spaces around the '|': styleOf looks up each piece exactly as it stands.
    const char* defaultStyle;
    // When false, the statement has no text and begins with the control id.
    bool hasText;
};

const ControlKind kControlKinds[] = {
    {"LTEXT", "STATIC", "SS_LEFT|WS_GROUP", true},
    {"RTEXT", "STATIC", "SS_RIGHT|WS_GROUP", true},
    {"CTEXT", "STATIC", "SS_CENTER|WS_GROUP", true},
    {"PUSHBUTTON", "BUTTON", "BS_PUSHBUTTON|WS_TABSTOP", true},
    {"DEFPUSHBUTTON", "BUTTON", "BS_DEFPUSHBUTTON|WS_TABSTOP", true},
    {"GROUPBOX", "BUTTON", "BS_GROUPBOX", true},
    {"CHECKBOX", "BUTTON", "BS_CHECKBOX|WS_TABSTOP", true},
    {"AUTOCHECKBOX", "BUTTON", "BS_AUTOCHECKBOX|WS_TABSTOP", true},
    {"RADIOBUTTON", "BUTTON", "BS_RADIOBUTTON|WS_TABSTOP", true},
    {"AUTORADIOBUTTON", "BUTTON", "BS_AUTORADIOBUTTON|WS_TABSTOP", true},
    {"EDITTEXT", "EDIT", "ES_LEFT|WS_BORDER|WS_TABSTOP", false},
    {"COMBOBOX", "COMBOBOX", "CBS_SIMPLE|WS_TABSTOP", false},
    {"SCROLLBAR", "SCROLLBAR", "SBS_HORZ", false},
};

// For "SS_LEFT|WS_GROUP" the first bar is at 7 and the second piece starts at 8. The last piece
// ends at the string's size, 16, which moves at to 17 and ends the loop. An empty string gives 0.
uint32_t styleOf(const std::string& names) {
    uint32_t style = 0;
    size_t at = 0;
    while (at < names.size()) {
        size_t bar = names.find('|', at);
        if (bar == std::string::npos) bar = names.size();
        style |= constant(names.substr(at, bar - at).c_str());
        at = bar + 1;
    }
    return style;
}

// The class names that a CONTROL statement may give without quotes.
const char* const kPredefinedClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// These words are accepted and dropped; they leave no trace in the Script.
const char* const kMemoryOptions[] = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE"};

// The comparison is case-sensitive, and a quoted "BEGIN" is a String token, so it does not count
// as the keyword.
bool isWord(const Token& token, const char* word) { return token.kind == TokenKind::Identifier && token.text == word; }
bool isPunct(const Token& token, char c) { return token.kind == TokenKind::Punct && token.text[0] == c; }
bool isBegin(const Token& token) { return isWord(token, "BEGIN") || isPunct(token, '{'); }
bool isEnd(const Token& token) { return isWord(token, "END") || isPunct(token, '}'); }

// For a token that came out of a macro the message also names the macro, since the token's own
// text may not appear at that place in the script.
std::string describe(const Token& token) {
    std::string macro = token.expandedFrom.empty() ? "" : " (from " + token.expandedFrom.front() + ")";
    switch (token.kind) {
    case TokenKind::End: return "the end of the file";
    case TokenKind::String: return "\"" + token.text + "\"" + macro;
    default: return "'" + token.text + "'" + macro;
    }
}

// Holds references to the lexer and the script, which must both outlive it. Methods that return
// something to parse leave the token after it unread, so optional parts are found with peek.
class Parser {
  public:
    Parser(Lexer& lexer, Script& script) : lex_(lexer), script_(script) {}

    void run() {
        for (;;) {
            Token first = lex_.next();
            if (first.kind == TokenKind::End) return;
            // Tested before the name is read, so an unquoted STRINGTABLE cannot name a resource.
            if (isWord(first, "STRINGTABLE")) {
                stringTable();
                continue;
            }
            Name name = resourceName(first);
            Token type = lex_.next();
            // Menu{} only fills the variant until a branch below sets the real body; an unknown
            // type throws before add sees it. The position is that of the name, which is where a
            // duplicate gets reported.
            Resource resource{name, first.pos, Menu{}};
            if (isWord(type, "MENU")) {
                resource.body = menu();
            } else if (isWord(type, "ACCELERATORS")) {
                resource.body = accelerators();
            } else if (isWord(type, "DIALOG")) {
                resource.body = dialog();
            } else if (isWord(type, "BITMAP")) {
                resource.body = Bitmap{picture(PictureKind::Bitmap)};
            } else if (isWord(type, "ICON")) {
                resource.body = Icon{picture(PictureKind::Icon)};
            } else {
                throw fail(type, "expected MENU, ACCELERATORS, DIALOG, BITMAP or ICON after " + describe(first));
            }
            add(std::move(resource));
        }
    }

  private:
    // Returns the error instead of throwing it, so the throw stands at the call and the compiler
    // sees that the path ends there.
    CompileError fail(const Token& at, const std::string& message) { return CompileError(at.pos, message); }

    CompileError expected(const std::string& what, const Token& found) {
        return fail(found, "expected " + what + ", found " + describe(found));
    }

    void add(Resource resource) {
        for (const Resource& other : script_.resources) {
            // Names match without regard to case, and only within one type: a menu and a dialog
            // may both be called Main. The number 5 and the text "5" differ through isId.
            bool sameName = other.name.isId == resource.name.isId && other.name.id == resource.name.id &&
                            strcasecmp(other.name.text.c_str(), resource.name.text.c_str()) == 0;
            if (sameName && other.body.index() == resource.body.index())
                throw CompileError(resource.pos, "resource " + label(resource.name) + " is defined twice (first at " +
                                                     other.pos.file + ":" + std::to_string(other.pos.line) + ")");
        }
        script_.resources.push_back(std::move(resource));
    }

    static std::string label(const Name& name) { return name.isId ? std::to_string(name.id) : name.text; }

    Name resourceName(const Token& token) {
        if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String) {
            if (token.text.empty()) throw fail(token, "a resource name cannot be empty");
            return Name{token.text, 0, false};
        }
        if (token.kind == TokenKind::Number) {
            // Checked before the cast to 16 bits, which would turn 65537 into 1.
            if (token.number > 0xFFFF || token.number == 0) throw fail(token, "a resource id is from 1 to 65535");
            return Name{{}, static_cast<uint16_t>(token.number), true};
        }
        throw expected("a resource name or number", token);
    }

    // A name that a template refers to: a text, or "#id" for an integer id.
    std::string referenceName(const std::string& what) {
        Token token = lex_.next();
        if (token.kind == TokenKind::String || token.kind == TokenKind::Identifier) return token.text;
        // Going through resourceName applies its range check to the number, so 12 becomes "#12"
        // and 0 is refused.
        if (token.kind == TokenKind::Number) return "#" + std::to_string(resourceName(token).id);
        throw expected(what, token);
    }

    // Looks before it takes, so the first token that is not an option stays for the caller.
    void skipMemoryOptions() {
        while (lex_.peek().kind == TokenKind::Identifier &&
               std::any_of(std::begin(kMemoryOptions), std::end(kMemoryOptions),
                           [&](const char* option) { return lex_.peek().text == option; }))
            lex_.next();
    }

    void expectBegin(const std::string& after) {
        Token token = lex_.next();
        if (!isBegin(token)) throw expected("BEGIN after " + after, token);
    }

    void comma(const std::string& before) {
        Token token = lex_.next();
        if (!isPunct(token, ',')) throw expected("',' before " + before, token);
    }

    // The result tells whether a comma was taken, which callers use as the sign that an optional
    // part follows.
    bool optionalComma() {
        if (!isPunct(lex_.peek(), ',')) return false;
        lex_.next();
        return true;
    }

    // Strings in quotes next to each other make one, so long texts can span lines.
    Token string(const std::string& what) {
        // The joined token keeps the position of its first piece, so errors about the text point
        // to where it starts.
        Token token = lex_.next();
        if (token.kind != TokenKind::String) throw expected(what + " in quotes", token);
        while (lex_.peek().kind == TokenKind::String) token.text += lex_.next().text;
        return token;
    }

    // Takes the whole token, not just its text, so that a failed conversion can be reported at its
    // position.
    std::string ansi(const Token& token) {
        std::optional<std::string> text = ToAnsi(token.text);
        if (!text) throw fail(token, "text " + describe(token) + " has characters outside the ANSI character set");
        return *text;
    }

    // Values combine left to right; NOT clears its bits from what came before,
    // which for a control starts as its default style.
    int64_t expression(const std::string& what, int64_t value = 0) {
        // There is no precedence among the operators: "1 | 2 + 1" is (1 | 2) + 1 = 4. With 6
        // passed in as value, "NOT 2 | 8" first gives 4 and then 12.
        value = term(what, value, true);
        for (;;) {
            const Token& op = lex_.peek();
            if (isPunct(op, '|')) {
                lex_.next();
                value = term(what, value, true);
            } else if (isPunct(op, '+')) {
                lex_.next();
                value = value + term(what, 0, false);
            } else if (isPunct(op, '-')) {
                lex_.next();
                value = value - term(what, 0, false);
            } else {
                return value;
            }
        }
    }

    int64_t term(const std::string& what, int64_t value, bool combine) {
        // combine is false after '+' and '-', where the operand must stand alone. NOT has no
        // meaning there and goes to primary as an ordinary name.
        if (combine && isWord(lex_.peek(), "NOT")) {
            lex_.next();
            return value & ~primary(what);
        }
        int64_t operand = primary(what);
        return combine ? (value | operand) : operand;
    }

    int64_t primary(const std::string& what) {
        Token token = lex_.next();
        if (token.kind == TokenKind::Number) return token.number;
        // The sign takes only the next primary, so "-5 + 3" is -2.
        if (isPunct(token, '-')) return -primary(what);
        // The complement is taken in 32 bits and stays positive: ~0 is 4294967295, which passes
        // the range check of a style but not that of a coordinate.
        if (isPunct(token, '~')) return static_cast<int64_t>(~static_cast<uint32_t>(primary(what)));
        if (isPunct(token, '(')) {
            // Starts again from 0, so a NOT in parentheses does not reach the default style
            // outside them.
            int64_t value = expression(what);
            Token close = lex_.next();
            if (!isPunct(close, ')')) throw expected("')'", close);
            return value;
        }
        if (token.kind == TokenKind::Identifier) {
            if (std::optional<uint32_t> value = LookupConstant(token.text)) return *value;
            throw fail(token, "unknown name '" + token.text + "' in " + what);
        }
        throw expected(what, token);
    }

    uint32_t style(const std::string& what, uint32_t defaults) {
        // Copied before the expression is consumed, so a range error points to its first token.
        // coordinate and id do the same.
        const Token at = lex_.peek();
        int64_t value = expression(what, defaults);
        // Negative values are let through as bit patterns, so -1 becomes 0xFFFFFFFF.
        if (value < -0x80000000LL || value > 0xFFFFFFFFLL) throw fail(at, what + " does not fit in 32 bits");
        return static_cast<uint32_t>(value);
    }

    int16_t coordinate(const std::string& what) {
        const Token at = lex_.peek();
        int64_t value = expression(what);
        if (value < -32768 || value > 32767) throw fail(at, what + " is outside -32768..32767");
        return static_cast<int16_t>(value);
    }

    uint16_t id(const std::string& what) {
        const Token at = lex_.peek();
        int64_t value = expression(what);
        // The range joins signed and unsigned 16-bit values, so -1 is accepted and stored as
        // 65535.
        if (value < -32768 || value > 65535) throw fail(at, what + " is outside -32768..65535");
        return static_cast<uint16_t>(value);
    }

    // ---- MENU ----

    Menu menu() {
        skipMemoryOptions();
        Menu result;
        result.items = menuItems("MENU");
        return result;
    }

    // Reads from BEGIN through the matching END and calls itself for each POPUP, so nesting
    // follows the script. The owner only serves the message for a missing BEGIN.
    std::vector<MenuItem> menuItems(const std::string& owner) {
        expectBegin(owner);
        std::vector<MenuItem> items;
        for (;;) {
            Token token = lex_.next();
            if (isEnd(token)) return items;
            MenuItem item;
            if (isWord(token, "MENUITEM")) {
                // A separator takes no text, id or options; the flag is all that gets set.
                if (isWord(lex_.peek(), "SEPARATOR")) {
                    lex_.next();
                    item.flags = static_cast<uint16_t>(constant("MF_SEPARATOR"));
                } else {
                    item.text = ansi(string("the item text"));
                    comma("the command id");
                    item.id = id("a command id");
                    item.flags = menuOptions();
                }
            } else if (isWord(token, "POPUP")) {
                Token text = string("the popup text");
                item.text = ansi(text);
                // Options stand between the popup's text and its BEGIN, so they must be read
                // before the children.
                item.flags = static_cast<uint16_t>(menuOptions() | constant("MF_POPUP"));
                item.children = menuItems("POPUP " + describe(text));
            } else {
                throw expected("MENUITEM, POPUP or END", token);
            }
            items.push_back(std::move(item));
        }
    }

    // Reads options until something else comes, which stays unread. Commas between them may be
    // left out, so ", GRAYED CHECKED" sets both flags.
    uint16_t menuOptions() {
        static const std::pair<const char*, const char*> kOptions[] = {
            {"GRAYED", "MF_GRAYED"},       {"INACTIVE", "MF_DISABLED"},         {"CHECKED", "MF_CHECKED"},
            {"MENUBREAK", "MF_MENUBREAK"}, {"MENUBARBREAK", "MF_MENUBARBREAK"}, {"HELP", "MF_HELP"},
        };
        uint32_t flags = 0;
        for (;;) {
            bool hadComma = optionalComma();
            const Token& token = lex_.peek();
            auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                       [&](const auto& o) { return isWord(token, o.first); });
            if (option == std::end(kOptions)) {
                // A comma promises another option, so one with nothing fitting behind it is an
                // error.
                if (hadComma) throw expected("GRAYED, INACTIVE, CHECKED, MENUBREAK, MENUBARBREAK or HELP", token);
                return static_cast<uint16_t>(flags);
            }
            lex_.next();
            flags |= constant(option->second);
        }
    }

    // ---- ACCELERATORS ----

    Accelerators accelerators() {
        skipMemoryOptions();
        expectBegin("ACCELERATORS");
        Accelerators result;
        for (;;) {
            // Only peeked at, because a numeric key is the start of an expression that id must
            // read from its first token.
            Token event = lex_.peek();
            if (isEnd(event)) {
                lex_.next();
                return result;
            }
            result.entries.push_back(accelerator(event));
        }
    }

    // Reads key, command id and options in that order. The quoted key text is kept in key, since
    // whether it is allowed depends on options that come later.
    AccelEntry accelerator(const Token& event) {
        AccelEntry entry{0, 0, 0};
        std::string key;
        if (event.kind == TokenKind::String) {
            lex_.next();
            key = event.text;
            if (key.size() == 2 && key[0] == '^' && key[1] >= 'A' && key[1] <= 'Z') {
                // "^C" gives 67 - 64 = 3, the code of Ctrl+C.
                entry.key = static_cast<WORD>(key[1] - '@');
            } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 0x80) {
                entry.key = static_cast<unsigned char>(key[0]);
            } else {
                throw fail(event, "expected one ASCII character or ^ and a capital letter as the key, found " +
                                      describe(event));
            }
        } else if (event.kind == TokenKind::Number || event.kind == TokenKind::Identifier) {
            // The event token is still unread here, so id takes it as the first operand.
            entry.key = id("a key code");
        } else {
            throw expected("a key or END", event);
        }
        comma("the command id");
        entry.cmd = id("a command id");
        bool shiftOrControl = false;
        while (optionalComma()) {
            Token option = lex_.next();
            if (isWord(option, "VIRTKEY")) {
                entry.flags |= w16::res::kAccelVirtKey;
            } else if (isWord(option, "ASCII")) {
                // Undoes a VIRTKEY given before it; of the two words the last one counts.
                entry.flags &= static_cast<BYTE>(~w16::res::kAccelVirtKey);
            } else if (isWord(option, "NOINVERT")) {
                entry.flags |= w16::res::kAccelNoInvert;
            } else if (isWord(option, "ALT")) {
                entry.flags |= w16::res::kAccelAlt;
            } else if (isWord(option, "SHIFT")) {
                entry.flags |= w16::res::kAccelShift;
                shiftOrControl = true;
            } else if (isWord(option, "CONTROL")) {
                entry.flags |= w16::res::kAccelControl;
                shiftOrControl = true;
            } else {
                throw expected("VIRTKEY, ASCII, NOINVERT, ALT, SHIFT or CONTROL", option);
            }
        }
        // Checked after the whole list, because VIRTKEY may follow SHIFT or CONTROL.
        bool virtKey = entry.flags & w16::res::kAccelVirtKey;
        if (shiftOrControl && !virtKey) throw fail(event, "SHIFT and CONTROL need VIRTKEY");
        // For capital letters and digits the virtual-key code equals the ASCII code, as with 'A' =
        // 65, so the character can serve as the key unchanged. key is empty for a numeric event,
        // which skips this test.
        if (virtKey && !key.empty() && !(key.size() == 1 && (std::isupper(static_cast<unsigned char>(key[0])) ||
                                                             std::isdigit(static_cast<unsigned char>(key[0])))))
            throw fail(event, "a VIRTKEY key in quotes is a capital letter or a digit, found " + describe(event));
        return entry;
    }

    // ---- DIALOG ----

    Dialog dialog() {
        skipMemoryOptions();
        Dialog result;
        result.x = coordinate("the dialog's x");
        comma("the dialog's y");
        result.y = coordinate("the dialog's y");
        comma("the dialog's width");
        result.cx = coordinate("the dialog's width");
        comma("the dialog's height");
        result.cy = coordinate("the dialog's height");
        bool hasStyle = false, hasCaption = false;
        // The clauses may come in any order, and a repeated one replaces the earlier value. BEGIN
        // ends them.
        for (;;) {
            Token token = lex_.next();
            if (isBegin(token)) break;
            if (isWord(token, "STYLE")) {
                // Starts from 0, so a STYLE clause replaces the default style set after this loop
                // instead of adding to it.
                result.style = style("a dialog style", 0);
                hasStyle = true;
            } else if (isWord(token, "CAPTION")) {
                result.caption = ansi(string("the caption"));
                hasCaption = true;
            } else if (isWord(token, "FONT")) {
                const Token at = lex_.peek();
                int64_t size = expression("a point size");
                // Checked before the cast to 16 bits, so a size of 65537 is refused and not stored
                // as 1.
                if (size < 1 || size > 0x7FFF) throw fail(at, "a point size is from 1 to 32767");
                result.pointSize = static_cast<uint16_t>(size);
                comma("the face name");
                Token face = string("the face name");
                if (face.text.empty()) throw fail(face, "the face name cannot be empty");
                result.faceName = ansi(face);
            } else if (isWord(token, "MENU")) {
                result.menu = referenceName("a menu name");
            } else if (isWord(token, "CLASS")) {
                result.windowClass = referenceName("a class name");
            } else {
                throw expected("STYLE, CAPTION, FONT, MENU, CLASS or BEGIN", token);
            }
        }
        // Style bits that follow from other clauses are added only now, since a STYLE after
        // CAPTION or FONT would otherwise overwrite them.
        if (!hasStyle) result.style = styleOf("WS_POPUP|WS_BORDER|WS_SYSMENU");
        if (hasCaption) result.style |= constant("WS_CAPTION");
        if (!result.faceName.empty()) result.style |= constant("DS_SETFONT");
        for (;;) {
            Token token = lex_.next();
            if (isEnd(token)) return result;
            result.items.push_back(control(token));
        }
    }

    // Starts with the comma, so the caller must stop directly after the field before x.
    void place(DialogItem& item) {
        comma("x");
        item.x = coordinate("x");
        comma("y");
        item.y = coordinate("y");
        comma("the width");
        item.cx = coordinate("the width");
        comma("the height");
        item.cy = coordinate("the height");
    }

    // The keyword has already been taken from the lexer. CONTROL and ICON go first because their
    // operands come in another order than those of the kinds in the table.
    DialogItem control(const Token& keyword) {
        if (isWord(keyword, "CONTROL")) return genericControl();
        if (isWord(keyword, "ICON")) return iconControl();
        DialogItem item;
        auto kind = std::find_if(std::begin(kControlKinds), std::end(kControlKinds),
                                 [&](const ControlKind& k) { return isWord(keyword, k.keyword); });
        if (kind == std::end(kControlKinds)) throw expected("a control or END", keyword);
        item.className = kind->className;
        if (kind->hasText) {
            item.text = ansi(string("the control text"));
            comma("the control id");
        }
        item.id = id("a control id");
        place(item);
        // The defaults are the start value of the style expression: WS_GROUP adds to them, and NOT
        // WS_TABSTOP takes the tab stop off a PUSHBUTTON.
        uint32_t defaults = controlBase() | styleOf(kind->defaultStyle);
        item.style = optionalComma() ? style("a control style", defaults) : defaults;
        return item;
    }

    // Here the class and the style come before the rectangle, while in the other controls an
    // optional style comes last.
    DialogItem genericControl() {
        DialogItem item;
        item.text = ansi(string("the control text"));
        comma("the control id");
        item.id = id("a control id");
        comma("the class name");
        Token cls = lex_.next();
        // An unknown word gets its own message that lists the names allowed without quotes; the
        // test below then refuses tokens that are neither word nor text.
        if (cls.kind == TokenKind::Identifier &&
            std::none_of(std::begin(kPredefinedClasses), std::end(kPredefinedClasses),
                         [&](const char* name) { return cls.text == name; }))
            throw expected("a class name in quotes or BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, COMBOBOX", cls);
        if (cls.kind != TokenKind::Identifier && cls.kind != TokenKind::String) throw expected("a class name", cls);
        if (cls.text.empty()) throw fail(cls, "the class name cannot be empty");
        item.className = cls.text;
        comma("the control style");
        // Only the child and visible bits are preset. Class-specific ones such as WS_TABSTOP must
        // be written in the script.
        item.style = style("a control style", controlBase());
        place(item);
        return item;
    }

    // The text field carries the icon's name, or "#id" for a number, in place of a caption.
    DialogItem iconControl() {
        DialogItem item;
        item.className = "STATIC";
        item.text = referenceName("an icon name");
        comma("the control id");
        item.id = id("a control id");
        comma("x");
        item.x = coordinate("x");
        comma("y");
        item.y = coordinate("y");
        item.style = controlBase() | constant("SS_ICON");
        // The size may be left out, which keeps the item's initial cx and cy. Width and height
        // come as a pair, and a style can be given only after them.
        if (optionalComma()) {
            item.cx = coordinate("the width");
            comma("the height");
            item.cy = coordinate("the height");
            if (optionalComma()) item.style = style("a control style", item.style);
        }
        return item;
    }

    // ---- STRINGTABLE ----

    void stringTable() {
        skipMemoryOptions();
        expectBegin("STRINGTABLE");
        for (;;) {
            const Token& first = lex_.peek();
            if (isEnd(first)) {
                lex_.next();
                return;
            }
            // Kept as a copy because the id has been consumed by the time a duplicate is noticed.
            const Token at = first;
            uint16_t stringId = id("a string id");
            optionalComma();
            Token text = string("the string");
            // Table strings are stored in Johab, unlike menu and dialog texts, which go through
            // ansi.
            std::optional<std::string> johab = ToJohab(text.text);
            if (!johab) throw fail(text, "string " + std::to_string(stringId) + " has characters that Johab lacks");
            if (johab->find('\0') != std::string::npos) throw fail(text, "a string cannot hold a zero byte");
            // emplace leaves an existing entry alone and returns false in second. The map is
            // shared by all tables of the script, so an id repeated in another STRINGTABLE is
            // caught too.
            if (!script_.strings.emplace(stringId, *johab).second)
                throw fail(at, "string " + std::to_string(stringId) + " is defined twice");
        }
    }

    // ---- BITMAP, ICON ----

    Picture picture(PictureKind kind) {
        // The picture is given as a quoted file name; the path that readNamedFile fills in goes on
        // to ParsePicture together with the content.
        skipMemoryOptions();
        Token file = string("the picture file name");
        std::string path;
        std::string text = lex_.readNamedFile(file.text, file.pos, &path);
        return ParsePicture(text, path, kind);
    }

    Lexer& lex_;
    Script& script_;
};

} // namespace

Compiler::Compiler(FileReader reader, std::vector<std::string> includeDirs)
    : lexer_(std::move(reader), std::move(includeDirs)) {}

// The Parser lives only for this call, while script_ keeps the results. Nothing is cleared here,
// so a second call adds to the same Script and its duplicate checks cover both.
void Compiler::compile(const std::string& path) {
    lexer_.open(path);
    Parser(lexer_, script_).run();
}

} // namespace rc
