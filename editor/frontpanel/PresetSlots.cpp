/*
 * Steps by binary search through the sorted slots 0 to 99.
 */
#include "editor/frontpanel/PresetSlots.h"

#include <algorithm>
#include <numeric>

const std::vector<int>& factoryPresetSlots()
{
    static const std::vector<int> slots = []
    {
        std::vector<int> all(100);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    return slots;
}

int factoryStepTarget(int current, int delta)
{
    const auto& slots = factoryPresetSlots();
    if (delta > 0)
    {
        // Searching by value accepts a current outside the list: -1 steps up to 0.
        const auto next = std::upper_bound(slots.begin(), slots.end(), current);
        return next != slots.end() ? *next : slots.front();
    }
    // Slot 0 has nothing below it and wraps to 99.
    const auto at = std::lower_bound(slots.begin(), slots.end(), current);
    return at != slots.begin() ? *std::prev(at) : slots.back();
}
