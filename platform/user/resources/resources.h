// Resource runtime: the compiled resource tables of each instance and the lookups on them.
//
// Implements LoadString, LoadAccelerators and RegisterResources (declared in user.h). For
// LoadMenu, DialogBox, CreateDialog,
// LoadBitmap, LoadIcon and TranslateAccelerator it hands out the templates those
// functions read; building menus, windows, bitmaps and icons from them is theirs.
// Bitmaps and icons made from them: icons.h; their pixels as surfaces: pictures.h.
// Leaves out FindResource/LoadResource/LockResource and custom resource types.
//
// A resource name is a text, matched without regard to case, or an integer id:
// MAKEINTRESOURCE(id) (a pointer value below 0x10000) or the text "#id". Instance 0
// (NULL) holds the system's own resources.
#pragma once

#include "platform/user/resources/resource_data.h"
#include "user.h"

#include <span>

namespace w16::res {

// Forgets every registration and every accelerator and icon handle.
void ResetResources();

const MenuTemplate* FindMenu(HINSTANCE instance, LPCSTR name);
const DialogTemplate* FindDialog(HINSTANCE instance, LPCSTR name);
const PictureTemplate* FindBitmap(HINSTANCE instance, LPCSTR name);
const PictureTemplate* FindIcon(HINSTANCE instance, LPCSTR name);
const AcceleratorTemplate* FindAccelerators(HINSTANCE instance, LPCSTR name);
// Null when the instance has no string with that id.
const char* FindString(HINSTANCE instance, UINT id);

// The table behind a handle from LoadAccelerators; null for any other handle.
const AcceleratorTemplate* AcceleratorTable(HACCEL accel);

} // namespace w16::res
