// fontconfig keeps what it allocates for matching until FcFini, which nothing calls before
// exit; LeakSanitizer would report that as a leak of every test that realises a font.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
