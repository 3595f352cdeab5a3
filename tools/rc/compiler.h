// The resource compiler: reads scripts in the classic resource-script syntax into one
// Script. Statements: MENU (POPUP, MENUITEM, SEPARATOR and the item options GRAYED,
// INACTIVE, CHECKED, MENUBREAK, MENUBARBREAK, HELP), ACCELERATORS (VIRTKEY, ASCII,
// NOINVERT, ALT, SHIFT, CONTROL), DIALOG (STYLE, CAPTION, FONT, MENU, CLASS and the
// controls CONTROL, LTEXT, RTEXT, CTEXT, EDITTEXT, PUSHBUTTON, DEFPUSHBUTTON, GROUPBOX,
// CHECKBOX, AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON, COMBOBOX, SCROLLBAR, ICON),
// STRINGTABLE, BITMAP and ICON from text pictures (picture.h). Blocks open with BEGIN
// or '{' and close with END or '}'. Numbers combine with '|', '+', '-', '~', NOT and
// parentheses. Strings next to each other join into one. Memory options (PRELOAD,
// MOVEABLE, DISCARDABLE ...) are accepted and have no effect. Leaves out RCDATA, CURSOR,
// FONT and user-defined resources, and LISTBOX (a CONTROL of class "LISTBOX" works).
#pragma once

#include "tools/rc/lexer.h"
#include "tools/rc/script.h"

#include <string>
#include <vector>

namespace rc {

class Compiler {
  public:
    Compiler(FileReader reader, std::vector<std::string> includeDirs);

    // Adds the resources of one script; throws CompileError at the first error.
    // #define names stay known to the scripts compiled after it.
    void compile(const std::string& path);

    const Script& script() const { return script_; }
    const std::vector<std::string>& filesRead() const { return lexer_.filesRead(); }

  private:
    Lexer lexer_;
    Script script_;
};

} // namespace rc
