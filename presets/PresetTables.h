#pragma once

#include <string>
#include <vector>

// One parameter assignment of a built-in preset, as a plain value in the parameter's own range.
struct PresetValue
{
    const char* parameterId = nullptr;
    float plainValue = 0.0f;
};

// A built-in preset. The id texts and the program text are static data and only pointed at.
struct PresetRecord
{
    std::string name = "Init";
    int pre = 0;
    int type = 1;
    int post = 0;
    int rev1 = 0;
    int rev2 = 0;
    std::vector<PresetValue> values;
    const char* programText = nullptr;
};

// The bank being filled by a builder.
struct PresetBank
{
    std::vector<PresetRecord>* records;
};

void addPresetRecord(PresetBank bank, const char* name, int type, int rev1, int rev2, int pre, int post,
                     std::vector<PresetValue>&& values, const char* programText);

std::vector<PresetRecord> buildFactoryPresets();
std::vector<PresetRecord> buildUserBankPresets();

// Both built-in banks: FACTORY (record i is P00i+1) and Q5 USER (record j is U00j+1).
struct PresetTables
{
    PresetTables();

    std::vector<PresetRecord> factory;
    std::vector<PresetRecord> userBank;
};
