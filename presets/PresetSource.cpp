/*
 * Turns the built-in preset records into the rows the preset list shows and supplies the library's
 * fixed settings. makeFactoryPresetSource walks the factory bank first and the user bank second,
 * so a row's position in entries spans both banks. It fills only the rows: the function hooks
 * leave here empty and must be assigned before anyone calls them.
 */
#include "PresetSource.h"

#include "FactoryDisplayNames.h"

juce::String presetCategoryName(const PresetRecord& record)
{
    // Only type 6 looks at this: type 1 with rev1 4 is still "Hall", while type 6 with rev1 3 and
    // rev2 5 is "Delay".
    const bool hasDelay = record.rev1 == 4 || record.rev1 == 5 || record.rev2 == 4 || record.rev2 == 5;
    switch (record.type)
    {
        case 0:
            return "Effects";
        case 1:
            return "Hall";
        case 2:
            return "Room";
        case 3:
            return "Plate";
        case 4:
            return "Early Ref";
        case 5:
            return "Gate";
        case 6:
            return hasDelay ? "Delay" : "Dual Reverb";
        default:
            return {};
    }
}

// Turns a zero-based index into a one-based number of at least three digits: 0 gives "001", 47
// gives "048", 999 gives "1000".
static juce::String presetNumber(size_t index) { return juce::String((int)index + 1).paddedLeft('0', 3); }

FactoryPresetSource makeFactoryPresetSource(const PresetTables& tables)
{
    FactoryPresetSource source;
    source.entries.reserve(tables.factory.size() + tables.userBank.size());
    // FACTORY entries are listed under their display names; the records carry the unit's short names.
    for (size_t i = 0; i < tables.factory.size(); ++i)
    {
        const juce::String number = presetNumber(i);
        // A record beyond the display name table keeps its row but gets an empty name.
        const juce::String name =
            i < factoryDisplayNames.size() ? juce::String(factoryDisplayNames[i]) : juce::String();
        source.entries.push_back({ "P" + number, name, presetCategoryName(tables.factory[i]), number, 0 });
    }
    for (size_t j = 0; j < tables.userBank.size(); ++j)
    {
        const juce::String number = presetNumber(j);
        const auto& record = tables.userBank[j];
        source.entries.push_back({ "U" + number, juce::String(record.name), presetCategoryName(record), number, 1 });
    }
    return source;
}

PresetStoreConfig makePresetStoreConfig()
{
    PresetStoreConfig config;
    config.bankNames = { "Factory", "Q5 User" };
    config.bankLcdNames = { "FACTORY", "Q5 USER" };
    // Holds the same eight texts presetCategoryName can return for types 0 to 6, in an order of
    // its own; a changed spelling has to change in both places.
    config.categories = { "Hall", "Room", "Plate", "Early Ref", "Gate", "Delay", "Dual Reverb", "Effects" };
    // The user's Documents folder: the shell's on Windows, the XDG documents folder (else ~/Documents) on Linux.
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    config.userFolder = documents.getChildFile("QUORIN").getChildFile("ZQV-Q5").getChildFile("Presets");
    config.extension = ".zqvq5preset";
    config.rootTag = "QUORIN_ZQVQ5_PRESET";
    config.formatVersion = 1;
    return config;
}
