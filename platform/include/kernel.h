// KERNEL: the Win16 kernel services the program relies on.
//
// Implements:
//   profiles   GetPrivateProfileString, GetPrivateProfileInt, WritePrivateProfileString,
//              GetProfileString, GetProfileInt, WriteProfileString (WIN.INI)
//   paths      GetWindowsDirectory, GetSystemDirectory, GetModuleFileName
//   files      OpenFile (OF_READ, OF_WRITE, OF_READWRITE, OF_CREATE, OF_EXIST, OF_PROMPT,
//              OF_CANCEL; share modes are accepted and have no effect), _lopen, _lcreat,
//              _lread, _lwrite, _llseek, _lclose
//   memory     GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree, GlobalSize
//   modules    GetModuleHandle, LoadLibrary, FreeLibrary, GetProcAddress (by name and by
//              ordinal), MakeProcInstance, FreeProcInstance
//   system     GetVersion, GetWinFlags, GetFreeSpace, GetFreeSystemResources, GetHeapSpaces
//   strings    wsprintf, wvsprintf, lstrcpy, lstrcpyn, lstrcat, lstrlen, lstrcmp, lstrcmpi
//
// Extension: HoldProfile.
//
// Leaves out: GlobalReAlloc, GlobalHandle, discarding, local heaps, OF_PARSE, OF_DELETE,
// OF_REOPEN, OF_VERIFY/OF_SEARCH, the PATH search of OpenFile, AnsiUpper/AnsiLower.
//
// Paths the layer returns use '\' as separator; paths given to it may use either. When the
// exact last component of a given path does not exist, it is matched ignoring case.
#pragma once

#include "wintypes.h"

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// ---- profiles ----

int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                int16_t size, LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                         int16_t size);
UINT GetProfileInt(LPCSTR section, LPCSTR key, int16_t defaultValue);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// ---- paths ----

UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);
int16_t GetModuleFileName(HINSTANCE instance, LPSTR buffer, int16_t size);

// ---- files ----

#define OFS_MAXPATHNAME 128

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    UINT nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};
typedef OFSTRUCT* LPOFSTRUCT;

#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_CANCEL 0x0800
#define OF_CREATE 0x1000
#define OF_PROMPT 0x2000
#define OF_EXIST 0x4000

// _lopen modes.
#define READ 0
#define WRITE 1
#define READ_WRITE 2

// _llseek origins.
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

HFILE OpenFile(LPCSTR fileName, LPOFSTRUCT info, UINT style);
HFILE _lopen(LPCSTR path, int16_t mode);
HFILE _lcreat(LPCSTR path, int16_t attributes);
UINT _lread(HFILE file, void* buffer, UINT count);
UINT _lwrite(HFILE file, const void* buffer, UINT count);
LONG _llseek(HFILE file, LONG offset, int16_t origin);
HFILE _lclose(HFILE file);

// ---- global memory ----

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_DISCARDABLE 0x0100
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT flags, DWORD size);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);
DWORD GlobalSize(HGLOBAL memory);

// ---- modules ----

// A resource or export named by number: the value travels in the pointer itself. user.h
// spells it the same way, so both headers may define it.
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)(WORD)(i))

HMODULE GetModuleHandle(LPCSTR moduleName);
HINSTANCE LoadLibrary(LPCSTR fileName);
void FreeLibrary(HINSTANCE instance);
FARPROC GetProcAddress(HINSTANCE instance, LPCSTR procName);
inline FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }
inline void FreeProcInstance(FARPROC) {}

// ---- system ----

#define WF_PMODE 0x0001
#define WF_CPU286 0x0002
#define WF_CPU386 0x0004
#define WF_CPU486 0x0008
#define WF_STANDARD 0x0010
#define WF_WIN286 0x0010
#define WF_ENHANCED 0x0020
#define WF_WIN386 0x0020
#define WF_CPU086 0x0040
#define WF_CPU186 0x0080
#define WF_LARGEFRAME 0x0100
#define WF_SMALLFRAME 0x0200
#define WF_80x87 0x0400
#define WF_PAGING 0x0800

#define GFSR_SYSTEMRESOURCES 0x0000
#define GFSR_GDIRESOURCES 0x0001
#define GFSR_USERRESOURCES 0x0002

DWORD GetVersion();
DWORD GetWinFlags();
DWORD GetFreeSpace(UINT flags);
UINT GetFreeSystemResources(UINT resource);
DWORD GetHeapSpaces(HMODULE module);

// ---- strings ----

int16_t wsprintf(LPSTR buffer, LPCSTR format, ...);
int16_t wvsprintf(LPSTR buffer, LPCSTR format, va_list args);
LPSTR lstrcpy(LPSTR destination, LPCSTR source);
LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int16_t size);
LPSTR lstrcat(LPSTR destination, LPCSTR source);
int16_t lstrlen(LPCSTR text);
int16_t lstrcmp(LPCSTR a, LPCSTR b);
int16_t lstrcmpi(LPCSTR a, LPCSTR b);

// ---- hooks for the rest of the layer ----

namespace w16 {

// Holds a profile file as it is now until the flush WritePrivateProfileString(NULL, NULL,
// NULL, fileName). Meanwhile reads see this one copy, however often another program replaces
// the file, and writes change only the copy; the flush makes them one replacement of the
// file, so that no reader and no crash ever sees part of them.
void HoldProfile(LPCSTR fileName);

// Puts off an update of a profile file that need not hold up the program's start: it runs
// before the file is next read or written, or at RunDeferredProfileUpdate, whichever comes
// first. One update waits at a time; deferring another runs the one waiting.
void DeferProfileUpdate(LPCSTR fileName, std::function<void()> update);
bool ProfileUpdateDeferred();
void RunDeferredProfileUpdate();

// Asked by OpenFile(OF_PROMPT) when the file is missing; USER shows its message box.
// canCancel tells whether OF_CANCEL asked for a Cancel button. Returns true to retry,
// false to give up. Without a prompt, OF_PROMPT fails like a plain open.
using OpenFilePrompt = std::function<bool(const char* fileName, bool canCancel)>;
void SetOpenFilePrompt(OpenFilePrompt prompt);

// GDI and USER report how full their handle tables are; GetHeapSpaces and
// GetFreeSystemResources compute from these figures.
struct HeapUsage {
    size_t used = 0;
    size_t capacity = 0;
};
using HeapReporter = std::function<HeapUsage()>;
// module is "GDI" or "USER"; a second call for the same module replaces the first.
void SetHeapReporter(const char* module, HeapReporter reporter);

// Built-in modules: what LoadLibrary finds by file name (printer drivers such as
// "PDF.DRV"). Their files count as present in the system directory, so OpenFile(OF_EXIST)
// finds them there.
struct ModuleExport {
    WORD ordinal = 0;
    std::string name;
    FARPROC proc = nullptr;
};
struct BuiltinModule {
    std::string name;     // module name, e.g. "PDF"
    std::string fileName; // file name in the system directory, e.g. "PDF.DRV"
    std::vector<ModuleExport> exports;
};
// Registering a module with the file name of one already registered replaces it and keeps
// its handle. Returns the module's handle, 0 when the table is full.
HMODULE RegisterBuiltinModule(BuiltinModule module);

// The program's own instance, whose module file is the running executable.
HINSTANCE ApplicationInstance();

// Closes files, frees global memory, drops library load counts and the tests' write probe,
// so tests start clean. Registrations made through the hooks above stay. The configuration
// folder is read from the environment on every use, so a test points it elsewhere with
// XDG_CONFIG_HOME.
void ResetKernel();

} // namespace w16
