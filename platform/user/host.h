// Top-level windows on the backend: host windows, backing surfaces and presenting.
#pragma once

#include "platform/user/window.h"

namespace w16::user {

void createHost(Window& w);
void destroyHost(Window& w);
// A new backing surface of the window's size; what it shows is repainted.
void resizeSurface(Window& w);
void placeHost(Window& w);
void showHost(Window& w);
void raiseHost(Window& w);
// Gives the host the whole stacking of the top-level windows, after one went down.
void restackHosts();
void setHostTitle(Window& w);

// Records that `surfaceArea` of a top-level window's backing surface was painted. Painting
// inside what is recorded already costs a comparison.
void markDirty(Window& top, const RECT& surfaceArea);
void markDirty(Window& top, const Region& surfaceArea);
// Shows every painted area on the backend.
void presentAll();

Window* windowOfHost(HostWindow host);

} // namespace w16::user
