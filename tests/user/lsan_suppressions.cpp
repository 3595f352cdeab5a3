// Fontconfig keeps a few bytes of its parsed configuration that FcConfigDestroy does not
// free; they are the library's, not ours, and would fail every test that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
