// Pixels of compiled bitmaps and icons, for LoadBitmap, LoadIcon and DrawIcon.
//
// An icon is drawn as Windows draws it: the screen is ANDed with the mask, then XORed
// with the image, so transparent pixels keep what lies beneath.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/user/resources/resource_data.h"

namespace w16::res {

// A colour surface of the picture; transparent pixels are black.
Surface PictureImage(const PictureTemplate& picture);

// A monochrome surface, white (1) where the picture is transparent and black elsewhere.
Surface PictureMask(const PictureTemplate& picture);

} // namespace w16::res
