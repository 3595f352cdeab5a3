// Edit text and selection.
#include "platform/user/controls/edit_model.h"

#include "user.h"

#include <algorithm>

namespace w16::controls {
namespace {

// Keeps a byte string with an anchor and a caret, and turns edits and motions into changes of the
// three. The erase methods widen an empty selection by one byte and then remove it through
// replaceSelection; motions end in placeCaret. Positions passed in are cut to the text's length,
// so anchor and caret stay inside it. The two functions at the end do the pixel arithmetic for
// drawing and use no model state.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The start of the word before `pos`, passing over the blanks before it first.
size_t wordStartBefore(const std::string& text, size_t pos) {
    while (pos > 0 && isBlank(text[pos - 1])) --pos;
    while (pos > 0 && !isBlank(text[pos - 1])) --pos;
    return pos;
}

// The start of the word after `pos`: past the rest of this word and the blanks after it.
size_t wordStartAfter(const std::string& text, size_t pos) {
    while (pos < text.size() && !isBlank(text[pos])) ++pos;
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    return pos;
}

} // namespace

void EditModel::setText(std::string_view text) {
    text_.assign(text);
    anchor_ = caret_ = 0;
}

void EditModel::setSelection(size_t start, size_t end) {
    anchor_ = std::min(start, text_.size());
    caret_ = std::min(end, text_.size());
}

bool EditModel::replaceSelection(std::string_view text) {
    size_t start = selStart();
    size_t kept = text_.size() - (selEnd() - start);
    // Text set as a whole may exceed the limit, and the test keeps the unsigned subtraction from
    // wrapping. With limit 10 and 12 bytes, selecting 3 keeps 9 and leaves room for 1; selecting 1
    // keeps 11 and leaves none.
    size_t room = limit_ > kept ? limit_ - kept : 0;
    std::string_view fits = text.substr(0, std::min(text.size(), room));
    text_.replace(start, selEnd() - start, fits);
    anchor_ = caret_ = start + fits.size();
    return fits.size() == text.size();
}

bool EditModel::eraseBack() {
    if (!hasSelection()) {
        if (caret_ == 0) return false;
        anchor_ = caret_ - 1;
    }
    replaceSelection({});
    return true;
}

bool EditModel::eraseForward() {
    if (!hasSelection()) {
        if (caret_ == text_.size()) return false;
        anchor_ = caret_ + 1;
    }
    replaceSelection({});
    return true;
}

void EditModel::move(Motion motion, bool extend) {
    size_t to = caret_;
    switch (motion) {
    case Motion::Left:
        // Without Shift an arrow collapses the selection to its near end.
        if (!extend && hasSelection()) to = selStart();
        else if (to > 0) --to;
        break;
    case Motion::Right:
        if (!extend && hasSelection()) to = selEnd();
        else if (to < text_.size()) ++to;
        break;
    case Motion::WordLeft: to = wordStartBefore(text_, to); break;
    case Motion::WordRight: to = wordStartAfter(text_, to); break;
    case Motion::Home: to = 0; break;
    case Motion::End: to = text_.size(); break;
    }
    placeCaret(to, extend);
}

void EditModel::placeCaret(size_t pos, bool extend) {
    caret_ = std::min(pos, text_.size());
    if (!extend) anchor_ = caret_;
}

void EditModel::selectWordAt(size_t pos) {
    pos = std::min(pos, text_.size());
    // At the end of the text the character before decides: position 4 of "ab  " selects the blanks
    // from 2 to 4.
    bool blank = pos < text_.size() ? isBlank(text_[pos]) : (pos > 0 && isBlank(text_[pos - 1]));
    size_t start = pos, end = pos;
    while (start > 0 && isBlank(text_[start - 1]) == blank) --start;
    while (end < text_.size() && isBlank(text_[end]) == blank) ++end;
    setSelection(start, end);
}

int editTextOrigin(int align, int boxWidth, int textWidth, int scroll) {
    if (textWidth < boxWidth) {
        if (align == ES_CENTER) return (boxWidth - textWidth) / 2;
        if (align == ES_RIGHT) return boxWidth - textWidth;
        return 0;
    }
    return -scroll;
}

int editScrollFor(int caretX, int boxWidth, int textWidth, int scroll) {
    // Text exactly as wide as the box counts as too wide, because the caret after it needs one
    // more pixel.
    if (textWidth < boxWidth) return 0;
    if (caretX < scroll) return caretX;
    // Puts the caret on the box's last pixel: caret 130 in a box of 100 gives scroll 31.
    if (caretX >= scroll + boxWidth) return caretX - boxWidth + 1;
    // After a deletion this pulls the text back: width 120 in a box of 100 allows at most 21.
    return std::min(scroll, std::max(0, textWidth - boxWidth + 1));
}

} // namespace w16::controls
