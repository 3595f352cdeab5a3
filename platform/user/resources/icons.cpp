/*
 * Turns compiled picture templates into GDI bitmaps and icon handles. LoadBitmap builds a new
 * bitmap on each call, while LoadIcon only puts the template behind a handle that repeated loads
 * share. DrawIcon goes from the handle back to the template and renders mask and image afresh for
 * each drawing. The handle table is shared state, which ResetIcons empties.
 */
#include "platform/user/resources/icons.h"

#include "gdi.h"
#include "platform/kernel/handles.h"
#include "platform/user/resources/pictures.h"
#include "platform/user/resources/resources.h"

#include <memory>

namespace w16::res {
namespace {

// Icons take the USER handles just below the accelerator tables.
constexpr WORD kFirstIconHandle = 0xFE00;
// Handles run from 0xFE00 to 0xFEFF; the accelerator tables begin at 0xFF00, so neither range can
// grow into the other.
constexpr WORD kIconHandleCount = 0x100;

struct IconHandle {
    const PictureTemplate* picture;
};

HandleTable<IconHandle>& icons() {
    static HandleTable<IconHandle> table{kFirstIconHandle, kIconHandleCount};
    return table;
}

HBITMAP bitmapOf(const Surface& surface) {
    return CreateBitmap(static_cast<int16_t>(surface.width()), static_cast<int16_t>(surface.height()), 1,
                        surface.isMono() ? 1 : 32, surface.bytes().data());
}

} // namespace

const PictureTemplate* IconPicture(HICON icon) {
    const IconHandle* handle = icons().get(icon);
    return handle ? handle->picture : nullptr;
}

void ResetIcons() { icons().clear(); }

} // namespace w16::res

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const w16::res::PictureTemplate* picture = w16::res::FindBitmap(instance, name);
    return picture ? w16::res::bitmapOf(w16::res::PictureImage(*picture)) : 0;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    const w16::res::PictureTemplate* picture = w16::res::FindIcon(instance, name);
    if (!picture) return 0;
    // The template's address identifies the icon, so loading it again takes no second handle from
    // the limited range.
    auto sameIcon = [picture](const w16::res::IconHandle& icon) { return icon.picture == picture; };
    if (HICON existing = w16::res::icons().find(sameIcon)) return existing;
    return w16::res::icons().add(std::make_unique<w16::res::IconHandle>(w16::res::IconHandle{picture}));
}

BOOL DrawIcon(HDC dc, int16_t x, int16_t y, HICON icon) {
    const w16::res::PictureTemplate* picture = w16::res::IconPicture(icon);
    if (!picture || !dc) return FALSE;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return FALSE;
    HBITMAP mask = w16::res::bitmapOf(w16::res::PictureMask(*picture));
    HBITMAP image = w16::res::bitmapOf(w16::res::PictureImage(*picture));
    const int16_t width = picture->width, height = picture->height;
    // The mask keeps the screen where it is white and clears it where it is black; the
    // image, black where transparent, then colours the cleared pixels.
    HGDIOBJ original = SelectObject(memory, mask);
    // BitBlt paints a monochrome source's 0 bits in the text colour and its 1 bits in the
    // background colour of the target. The mask therefore needs exactly black and white here, and
    // the caller's colours are put back afterwards.
    COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
    BOOL drawn = BitBlt(dc, x, y, width, height, memory, 0, 0, SRCAND);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
    SelectObject(memory, image);
    // BitBlt stands first so that the image is drawn even when the mask step failed.
    drawn = BitBlt(dc, x, y, width, height, memory, 0, 0, SRCINVERT) && drawn;
    // A bitmap still selected into a DC cannot be deleted, so the original goes back in first.
    SelectObject(memory, original);
    DeleteDC(memory);
    DeleteObject(mask);
    DeleteObject(image);
    return drawn;
}
