// Bitmaps and icons made from compiled resources.
//
// Implements LoadBitmap (a new colour bitmap each call, the caller deletes it), LoadIcon
// (one shared icon per resource, as Win16's resource icons; LoadIcon(NULL, IDI_...) gives
// the system's own) and DrawIcon. Leaves out CreateIcon, DestroyIcon and cursors.
#pragma once

#include "platform/user/resources/resource_data.h"
#include "wintypes.h"

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Draws the icon with its top-left corner at (x, y); transparent pixels keep what is there.
BOOL DrawIcon(HDC dc, int16_t x, int16_t y, HICON icon);

namespace w16::res {

// The picture behind an icon handle (for window-manager icons); null for any other handle.
const PictureTemplate* IconPicture(HICON icon);

void ResetIcons();

} // namespace w16::res
