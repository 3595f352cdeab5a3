// Bitmaps and icons made from compiled resources.
//
// Implements LoadBitmap, LoadIcon and DrawIcon (declared in user.h), and the pictures behind
// icon handles. Leaves out CreateIcon, DestroyIcon and cursors.
#pragma once

#include "platform/user/resources/resource_data.h"
#include "user.h"

namespace w16::res {

// The picture behind an icon handle (for window-manager icons); null for any other handle.
const PictureTemplate* IconPicture(HICON icon);

void ResetIcons();

} // namespace w16::res
