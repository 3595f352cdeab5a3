// The Windows constants a script may name (WS_*, DS_*, ES_*, BS_*, SS_*, CBS_*, LBS_*,
// SBS_*, MF_*, VK_*, ID*), with the values of the API headers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

std::optional<uint32_t> LookupConstant(std::string_view name);

} // namespace rc
