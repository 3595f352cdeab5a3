// Win16 base types, widths and helper macros shared by kernel.h, gdi.h and user.h.
//
// The widths are those of 16-bit Windows: WORD, WPARAM, UINT, BOOL and the API's int
// are 16 bits, LONG, LPARAM, LRESULT and DWORD are 32 bits, and every handle is a
// 16-bit value, so that LOWORD(lParam) can carry a window as Windows programs expect.
//
// A host pointer does not fit in 32 bits. Where the API carries a pointer in an
// LPARAM or a LONG (window texts, CREATESTRUCT, combo-box strings, window longs),
// it carries a far pointer: a 32-bit value that PtrToFar hands out for a host pointer
// and FarToPtr turns back. The same host pointer always yields the same value, and a
// null pointer is 0.
#pragma once

#include <cstdint>

#define FAR
#define NEAR
#define PASCAL
#define CALLBACK
#define WINAPI
#define EXPORT

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint16_t UINT;
typedef int16_t BOOL;
typedef int32_t LONG;
typedef uint16_t WPARAM;
typedef int32_t LPARAM;
typedef int32_t LRESULT;
typedef uint32_t COLORREF;

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef int16_t* LPINT;

typedef WORD HANDLE;
typedef HANDLE HWND;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HTASK;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE HGDIOBJ;
typedef HANDLE HDC;
typedef HANDLE HPEN;
typedef HANDLE HBRUSH;
typedef HANDLE HFONT;
typedef HANDLE HBITMAP;
typedef HANDLE HRGN;
typedef HANDLE HPALETTE;
typedef HANDLE HMENU;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HACCEL;
typedef HANDLE HRSRC;
typedef HANDLE ATOM;
typedef int16_t HFILE;

#define FALSE 0
#define TRUE 1
#ifndef NULL
#define NULL 0
#endif
#define HFILE_ERROR ((HFILE)-1)

typedef int (*FARPROC)();

struct POINT {
    int16_t x;
    int16_t y;
};
typedef POINT* LPPOINT;

// Right and bottom are exclusive: a RECT covers left <= x < right, top <= y < bottom.
struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct SIZE {
    int16_t cx;
    int16_t cy;
};

#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | ((WORD)((BYTE)(hi))) << 8))
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)MAKELONG(lo, hi))
#define MAKELRESULT(lo, hi) ((LRESULT)MAKELONG(lo, hi))
#define MAKEPOINT(l) (*(POINT*)&(l))

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

// Far pointers: see the note at the top of this file.
DWORD PtrToFar(const void* pointer);
void* FarToVoidPtr(DWORD far);
template <class T = void> T* FarToPtr(DWORD far) { return static_cast<T*>(FarToVoidPtr(far)); }
