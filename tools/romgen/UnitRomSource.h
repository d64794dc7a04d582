#pragma once

#include "RomLayout.h"

#include <string>

namespace romgen
{
// The C++ source of the product ROM: one constant array per segment and the segment table.
std::string unitRomSource(const RomLayout& rom);
} // namespace romgen
