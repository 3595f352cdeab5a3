/*
 * Looks a name up by a linear, case-sensitive search through a table the preprocessor builds from
 * constants.def, where each W16_CONSTANT entry turns its own name into the text compared.
 */
#include "tools/rc/constants.h"

#include <algorithm>
#include <iterator>

namespace rc {
namespace {

struct Constant {
    std::string_view name;
    uint32_t value;
};

constexpr Constant kConstants[] = {
#define W16_CONSTANT(name, value) {#name, value},
#include "platform/user/resources/constants.def"
#undef W16_CONSTANT
};

} // namespace

std::optional<uint32_t> LookupConstant(std::string_view name) {
    auto found = std::find_if(std::begin(kConstants), std::end(kConstants),
                              [&](const Constant& c) { return c.name == name; });
    if (found == std::end(kConstants)) return std::nullopt;
    return found->value;
}

} // namespace rc
