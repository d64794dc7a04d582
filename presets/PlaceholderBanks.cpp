#include "PresetTables.h"

// Placeholder banks of the right sizes: every record is the init patch on a Hall.
static std::vector<PresetRecord> placeholderBank(const char* code, int count)
{
    std::vector<PresetRecord> records;
    records.reserve((size_t) count);
    for (int i = 0; i < count; ++i)
    {
        addPresetRecord(PresetBank { &records }, code, 1, 0, 0, 0, 0, {}, nullptr);
        records.back().name += std::to_string(i + 1);
    }
    return records;
}

std::vector<PresetRecord> buildFactoryPresets() { return placeholderBank("P", 100); }
std::vector<PresetRecord> buildUserBankPresets() { return placeholderBank("U", 48); }
