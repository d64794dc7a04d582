/*
 * Packs the builders' arguments into preset records and fills both banks when a PresetTables is
 * constructed, factory first because members initialise in declaration order.
 */
#include "PresetTables.h"

void addPresetRecord(PresetBank bank, const char* name, int type, int rev1, int rev2, int pre, int post,
                     std::vector<PresetValue>&& values, const char* programText)
{
    PresetRecord record;
    record.name = name;
    record.type = type;
    record.rev1 = rev1;
    record.rev2 = rev2;
    record.pre = pre;
    record.post = post;
    // Takes over the caller's list, so its assignments are not copied.
    record.values = std::move(values);
    record.programText = programText;
    bank.records->push_back(std::move(record));
}

PresetTables::PresetTables() : factory(buildFactoryPresets()), userBank(buildUserBankPresets()) {}
