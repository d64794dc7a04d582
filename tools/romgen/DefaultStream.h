#pragma once

#include <cstdint>
#include <vector>

namespace romgen
{
// The run-length code of a type's default words (words 4 and on): literals, and repeat groups
// (0x8000 | repeats, the group's words, an end marker with bit 15 set) for runs of one word; the
// stream ends with 0xC000.
std::vector<std::uint16_t> encodeDefaults(const std::vector<std::uint16_t>& words);
} // namespace romgen
