#include "gdi.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/screen.h"

namespace w16 {

void ResetGdi() {
    ResetDCs();  // first: DCs release the objects they hold
    ResetObjects();
    ResetFonts();
    ResetDisplay();
}

} // namespace w16
