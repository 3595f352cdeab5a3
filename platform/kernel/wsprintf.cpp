// wsprintf and wvsprintf with the conversions of Windows: %c %d %i %u %x %X %s and the
// 'l' size (%ld %li %lu %lx %lX), flags '-' '0' '#', width and precision, no floating
// point and no '*'. Without 'l' a number is 16 bits wide; with it 32 bits. Both widths are
// read as int from the argument list, since 16-bit values arrive promoted and LONG and
// DWORD are int-sized on this host. The output stops at 1024 characters with the zero.
#include "kernel.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr size_t kLimit = 1024;

struct Field {
    bool left = false;
    bool zero = false;
    bool alternate = false;
    size_t width = 0;
    int precision = -1;
    bool isLong = false;
};

class Output {
  public:
    explicit Output(LPSTR buffer) : buffer_(buffer) {}
    void put(char c) {
        if (length_ < kLimit - 1) buffer_[length_++] = c;
    }
    void put(const std::string& text) {
        for (char c : text) put(c);
    }
    void pad(size_t count, char c) {
        for (size_t i = 0; i < count; ++i) put(c);
    }
    int16_t finish() {
        buffer_[length_] = '\0';
        return static_cast<int16_t>(length_);
    }

  private:
    LPSTR buffer_;
    size_t length_ = 0;
};

std::string Digits(uint32_t value, unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value);
    return text;
}

// Lays out sign or prefix, zero padding and digits within the field width.
void PutField(Output& out, const Field& field, const std::string& prefix, std::string body) {
    if (field.precision >= 0) {
        if (field.precision == 0 && body == "0") body.clear();
        if (body.size() < static_cast<size_t>(field.precision))
            body.insert(0, field.precision - body.size(), '0');
    }
    size_t length = prefix.size() + body.size();
    size_t fill = field.width > length ? field.width - length : 0;
    if (field.left) {
        out.put(prefix);
        out.put(body);
        out.pad(fill, ' ');
    } else if (field.zero && field.precision < 0) {
        out.put(prefix);
        out.pad(fill, '0');
        out.put(body);
    } else {
        out.pad(fill, ' ');
        out.put(prefix);
        out.put(body);
    }
}

void PutText(Output& out, const Field& field, std::string s) {
    if (field.precision >= 0 && s.size() > static_cast<size_t>(field.precision))
        s.resize(field.precision);
    Field plain = field;
    plain.zero = false;
    plain.precision = -1;
    PutField(out, plain, "", s);
}

void PutNumber(Output& out, const Field& field, char conversion, int raw) {
    if (conversion == 'd' || conversion == 'i') {
        int32_t value = field.isLong ? raw : static_cast<int16_t>(raw);
        uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : value;
        PutField(out, field, value < 0 ? "-" : "", Digits(magnitude, 10, false));
        return;
    }
    uint32_t value = field.isLong ? static_cast<uint32_t>(raw) : static_cast<uint16_t>(raw);
    if (conversion == 'u') {
        PutField(out, field, "", Digits(value, 10, false));
        return;
    }
    bool upper = conversion == 'X';
    std::string prefix = field.alternate && value != 0 ? (upper ? "0X" : "0x") : "";
    PutField(out, field, prefix, Digits(value, 16, upper));
}

size_t ReadCount(const char*& p) {
    size_t n = 0;
    while (*p >= '0' && *p <= '9') n = std::min<size_t>(n * 10 + (*p++ - '0'), kLimit);
    return n;
}

} // namespace

int16_t wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
    Output out(buffer);
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        const char* start = p++;
        Field field;
        for (;; ++p) {
            if (*p == '-') field.left = true;
            else if (*p == '0') field.zero = true;
            else if (*p == '#') field.alternate = true;
            else break;
        }
        field.width = ReadCount(p);
        if (*p == '.') {
            ++p;
            field.precision = static_cast<int>(ReadCount(p));
        }
        if (*p == 'l' || *p == 'L') {
            field.isLong = true;
            ++p;
        }
        switch (*p) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X': PutNumber(out, field, *p, va_arg(args, int)); break;
        case 'c': PutText(out, field, std::string(1, static_cast<char>(va_arg(args, int)))); break;
        case 's': {
            const char* text = va_arg(args, const char*);
            PutText(out, field, text ? text : "(null)");
            break;
        }
        case '\0':
            // A lone '%' at the end is written as it stands.
            for (const char* q = start; q < p; ++q) out.put(*q);
            return out.finish();
        default: out.put(*p); // "%%" and unknown conversions give the character itself
        }
    }
    return out.finish();
}

int16_t wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int16_t length = wvsprintf(buffer, format, args);
    va_end(args);
    return length;
}
