#include "PresetSource.h"

juce::String presetCategoryName(int type, int rev1, int rev2)
{
    switch (type)
    {
        case 0: return "Effects";
        case 1: return "Hall";
        case 2: return "Room";
        case 3: return "Plate";
        case 4: return "Early Ref";
        case 5: return "Gate";
        case 6: return (rev1 == 4 || rev1 == 5 || rev2 == 4 || rev2 == 5) ? "Delay" : "Dual Reverb";
        default: return {};
    }
}

static void appendBank(FactoryPresetSource& source, const std::vector<PresetRecord>& records, const char* code, int bank)
{
    for (size_t i = 0; i < records.size(); ++i)
    {
        const auto& r = records[i];
        const juce::String number = juce::String((int) i + 1).paddedLeft('0', 3);
        source.entries.push_back({ code + number, juce::String(r.name), presetCategoryName(r.type, r.rev1, r.rev2), number, bank });
    }
}

FactoryPresetSource makeFactoryPresetSource(const PresetTables& tables)
{
    FactoryPresetSource source;
    source.entries.reserve(tables.factory.size() + tables.userBank.size());
    appendBank(source, tables.factory, "P", 0);
    appendBank(source, tables.userBank, "U", 1);
    return source;
}

PresetStoreConfig makePresetStoreConfig()
{
    PresetStoreConfig config;
    config.bankNames = { "Factory", "Q5 User" };
    config.bankLcdNames = { "FACTORY", "Q5 USER" };
    config.categories = { "Hall", "Room", "Plate", "Early Ref", "Gate", "Delay", "Dual Reverb", "Effects" };
    config.userFolder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory).getChildFile("QUORIN").getChildFile("ZQV-Q5").getChildFile("Presets");
    config.extension = ".zqvq5preset";
    config.rootTag = "QUORIN_ZQVQ5_PRESET";
    config.formatVersion = 1;
    return config;
}
