/*
 * Keeps parameter slots sorted by id so that a value can be found by binary search, and replaces
 * non-finite values with defaults; sortParameterTable has to run before any lookup.
 */
#include "ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace q5
{
bool idLess(const char* a, const char* b) noexcept
{
    return std::strcmp(a, b) < 0; // strcmp compares as unsigned char
}

void sortParameterTable(ParameterTable& table)
{
    std::sort(table.begin(), table.end(),
              [](const ParameterSlot& a, const ParameterSlot& b) { return idLess(a.id, b.id); });
}

// A string_view need not end in a zero byte, so the length is compared separately; the order must
// agree with idLess or the search fails.
static int compareId(const char* slotId, std::string_view id) noexcept
{
    const auto slotLength = std::strlen(slotId);
    const auto common = std::min(slotLength, id.size());
    if (const int c = std::memcmp(slotId, id.data(), common); c != 0)
        return c;
    return slotLength < id.size() ? -1 : (slotLength > id.size() ? 1 : 0);
}

float findParameterValue(const ParameterTable& table, std::string_view id) noexcept
{
    const auto it =
        std::lower_bound(table.begin(), table.end(), id,
                         [](const ParameterSlot& slot, std::string_view key) { return compareId(slot.id, key) < 0; });
    if (it == table.end() || compareId(it->id, id) != 0 || it->value == nullptr)
        return 0.0f;
    return readFinite(it->value, it->defaultValue);
}

float readFinite(const std::atomic<float>* value, float fallback) noexcept
{
    if (value == nullptr)
        return fallback;
    // Relaxed order is enough because just this one value is read and no other data depends on it.
    const float v = value->load(std::memory_order_relaxed);
    return std::isfinite(v) ? v : fallback;
}
} // namespace q5
