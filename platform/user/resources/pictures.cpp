/*
 * Expands a picture's palette indexes into surfaces, one with its colours and one marking its
 * transparent pixels.
 */
#include "platform/user/resources/pictures.h"

#include "platform/gdi/raster_device.h"

namespace w16::res {
namespace {

BYTE pixelAt(const PictureTemplate& picture, int x, int y) {
    // Rows follow one another without padding: in a picture 32 wide, pixel (3, 2) is at 2 * 32 + 3
    // = 67.
    return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

} // namespace

Surface PictureImage(const PictureTemplate& picture) {
    Surface image(picture.width, picture.height, Surface::Format::Colour);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            BYTE index = pixelAt(picture, x, y);
            // Transparency is tested before the index is masked, since 0xFF & 0x0F is 15, which
            // would come out white.
            image.set(x, y, index == kPictureTransparent ? 0 : PixelOf(kPicturePalette[index & 0x0F], false));
        }
    return image;
}

Surface PictureMask(const PictureTemplate& picture) {
    Surface mask(picture.width, picture.height, Surface::Format::Mono);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) mask.set(x, y, pixelAt(picture, x, y) == kPictureTransparent ? 1 : 0);
    return mask;
}

} // namespace w16::res
