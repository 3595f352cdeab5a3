// Writes a Script as C++: constant tables of the types in
// platform/user/resources/resource_data.h and one function that returns the set.
#pragma once

#include "tools/rc/script.h"

#include <string>

namespace rc {

// symbol names the generated function: const w16::res::ResourceSet& symbol().
std::string EmitCpp(const Script& script, const std::string& symbol);

} // namespace rc
