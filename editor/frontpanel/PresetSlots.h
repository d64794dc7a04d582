#pragma once

#include <vector>

// The FACTORY slots that the preset keys step through, in ascending order.
const std::vector<int>& factoryPresetSlots();

// The slot after (delta > 0) or before (delta <= 0) the current "presetIndex", wrapping at the ends.
int factoryStepTarget(int current, int delta);
