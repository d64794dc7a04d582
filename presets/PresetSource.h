#pragma once

#include "PresetTables.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

// Fixed settings of the preset library.
struct PresetStoreConfig
{
    juce::StringArray bankNames;
    juce::StringArray bankLcdNames;
    juce::StringArray categories;
    juce::File userFolder;
    juce::String extension;
    juce::String rootTag;
    int formatVersion = 1;
};

// One built-in preset as the preset list shows it.
struct FactorySourceEntry
{
    juce::String code;
    juce::String name;
    juce::String category;
    juce::String number;
    int bank = 0;
};

// The built-in presets of both banks and the hooks through which the library drives the processor.
struct FactoryPresetSource
{
    std::vector<FactorySourceEntry> entries;
    std::function<bool(int)> applyBuiltIn;
    std::function<void(juce::XmlElement&)> appendState;
    std::function<bool(const juce::XmlElement&)> restoreFromXml;
    std::function<void()> resetParameters;
    std::function<std::vector<float>()> snapshotValues;
};

juce::String presetCategoryName(const PresetRecord& record);
FactoryPresetSource makeFactoryPresetSource(const PresetTables& tables);
PresetStoreConfig makePresetStoreConfig();
