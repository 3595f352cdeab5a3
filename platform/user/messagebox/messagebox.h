// Message boxes inside USER.
#pragma once

namespace w16::msgbox {

// Lets OpenFile(OF_PROMPT) ask through a message box: Retry and Cancel when the caller
// allowed cancelling, else only OK, which gives up.
void installOpenFilePrompt();

} // namespace w16::msgbox
