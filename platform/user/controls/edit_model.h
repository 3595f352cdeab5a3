// The text and selection of a single-line edit control, free of windows.
//
// Positions are byte offsets into the text. The selection runs from the anchor to the
// caret; typing replaces it. The limit caps what typing and pasting may bring the text
// to, in bytes; text set as a whole is kept whole.
#pragma once

#include <string>
#include <string_view>

namespace w16::controls {

class EditModel {
  public:
    // Words are runs of characters other than blanks.
    enum class Motion { Left, Right, WordLeft, WordRight, Home, End };

    static constexpr size_t kDefaultLimit = 30000;

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t selStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t selEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const { return text_.substr(selStart(), selEnd() - selStart()); }

    // Replaces the whole text; the caret goes to the start.
    void setText(std::string_view text);
    // 0 restores the default limit. Text already longer is kept.
    void setLimit(size_t limit) { limit_ = limit ? limit : kDefaultLimit; }
    // Positions past the end mean the end; the caret goes to `end`.
    void setSelection(size_t start, size_t end);

    // Replaces the selection with as much of `text` as the limit allows; false when some
    // of it had to be dropped.
    bool replaceSelection(std::string_view text);
    // Backspace and Delete: the selection, or one character; false when nothing changed.
    bool eraseBack();
    bool eraseForward();
    void move(Motion motion, bool extend);
    void placeCaret(size_t pos, bool extend);
    // Selects the word at `pos` (or the blanks there), as a double-click does.
    void selectWordAt(size_t pos);

  private:
    std::string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    size_t limit_ = kDefaultLimit;
};

// Where the text starts inside a box `boxWidth` wide for ES_LEFT, ES_CENTER or ES_RIGHT,
// given the text's width and the left scroll offset that keeps the caret visible.
int editTextOrigin(int align, int boxWidth, int textWidth, int scroll);
// The scroll offset that brings caret pixel `caretX` (from the start of the text) into
// a box `boxWidth` wide, changing `scroll` as little as possible.
int editScrollFor(int caretX, int boxWidth, int textWidth, int scroll);

} // namespace w16::controls
