// libFuzzer target: arbitrary bytes as HANBIO.FNT, registered with every part. A file is
// either refused with nothing left registered, or yields sets from which any two-byte code
// composes without reading outside the glyphs.
#include "hangul/windrawtext.h"

#include "platform/kernel/check.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratchFile() {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz-hanbio-XXXXXX";
        const int fd = ::mkstemp(name);
        W16_CHECK(fd >= 0);
        ::close(fd);
        return std::string(name);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(scratchFile().c_str(), "wb");
    W16_CHECK(file && std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0);
    WinDrawText r;
    if (ReadFonts::registerFonts(scratchFile().c_str(), RegHangulSet0 | RegHangulSet1 | RegHangulSet2 | RegEnglish)) {
        for (WORD set = 0; set < hangul::SetCount; ++set) {
            r.hanSet(set);
            for (size_t i = 0; i + 1 < size && i < 256; i += 2) {
                const BYTE code[2] = {static_cast<BYTE>(0x80 | data[i]), data[i + 1]};
                r.hMakeImage(code);
            }
        }
        ReadFonts::unregisterFonts();
    }
    return 0;
}
