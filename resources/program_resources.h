// The program's compiled resources (every resources/*.rc), to register for its
// instance with w16::res::RegisterResources.
#pragma once

#include "user.h"

const w16::res::ResourceSet& ProgramResources();
