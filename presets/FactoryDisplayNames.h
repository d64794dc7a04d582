#pragma once

#include <array>

// Display names of the FACTORY presets in preset order: entry 0 is P001. The records' own names are the
// unit's 20-character program names and are not shown.
extern const std::array<const char*, 100> factoryDisplayNames;
