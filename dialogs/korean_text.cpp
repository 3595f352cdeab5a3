/*
 * Keeps a string-table text in a locked global block and draws it through the shared text engine
 * r. A dialog opens a block, may load other strings into it, and hands its messages to
 * TextDialogMessage, which paints and, on OK, frees the block. Both painting functions end in
 * DrawKoreanText and differ only in where the device context comes from.
 */
#include "dialogs/korean_text.h"

#include "dialogs/dialog_paint.h"
#include "gdi.h"
#include "kernel.h"
#include "state/globals.h"
#include "state/objects.h"
#include "state/registry.h"
#include "state/text_engine.h"
#include "user.h"

namespace {

constexpr int WHITE = 15;

void DrawKoreanText(HDC dc, RECT area, LPCSTR text, COLORREF colour) {
    // The ground is filled before the null check, so a missing text still wipes what was there.
    FillRect(dc, &area, SysBrush[WHITE]);
    if (!text) return;
    r.setDC(dc);
    r.putXY(5, 5);
    // The set is chosen at each drawing, so a changed HangulFont shows at the next paint.
    r.hanSet(static_cast<WORD>(HangulFont));
    r.setTextColor(dc, colour);
    r.boxputs(dc, text, area);
    r.releaseDC();
}

} // namespace

TextBlock OpenTextBlock(HWND dialog, UINT id) {
    TextBlock block;
    block.memory = GlobalAlloc(GHND, TEXT_BLOCK_SIZE);
    // The block stays locked until CloseTextBlock, which keeps the text pointer valid between
    // messages.
    block.text = block.memory ? static_cast<LPSTR>(GlobalLock(block.memory)) : nullptr;
    if (!block.text) {
        if (block.memory) GlobalFree(block.memory);
        MessageBox(dialog, "Not enough memory", "Error", MB_ICONHAND | MB_OK);
        return {};
    }
    LoadTextBlock(block, id);
    return block;
}

void LoadTextBlock(TextBlock& block, UINT id) {
    if (block.text) LoadString(hInst, id, block.text, TEXT_BLOCK_SIZE);
}

void CloseTextBlock(TextBlock& block) {
    if (!block.memory) return;
    GlobalUnlock(block.memory);
    GlobalFree(block.memory);
    // Emptying the caller's block makes a second close do nothing and a late paint draw a blank
    // area instead of reading freed memory.
    block = {};
}

void PAINTBOXTEXT(HWND window, LPCSTR text, COLORREF colour) {
    RECT area;
    GetClientRect(window, &area);
    HDC dc = GetDC(window);
    DrawKoreanText(dc, area, text, colour);
    ReleaseDC(window, dc);
}

void PaintTextArea(HWND area, LPCSTR text, COLORREF colour) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(area, &paint);
    RECT client;
    GetClientRect(area, &client);
    DrawKoreanText(dc, client, text, colour);
    EndPaint(area, &paint);
}

BOOL TextDialogMessage(HWND dialog, UINT message, WPARAM wParam, TextBlock& block,
                       COLORREF colour) {
    switch (message) {
    case WM_PAINT:
        PaintDialogItself(dialog);
        PaintTextArea(GetDlgItem(dialog, ID_TEXT_AREA), block.text, colour);
        return TRUE;
    case WM_COMMAND:
        if (wParam != IDOK) return FALSE;
        CloseTextBlock(block);
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}
