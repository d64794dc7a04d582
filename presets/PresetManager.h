#pragma once

#include "PresetSource.h"

#include <juce_data_structures/juce_data_structures.h>

// One entry of the preset list.
struct PresetEntry
{
    juce::String name;
    juce::String category;
    juce::String number;
    int bank = 0;
    juce::String file;
    int builtInIndex = -1;
    juce::String code;

    juce::String key() const;
};

// The preset list over the built-in banks. User preset files, favourites and the state keys
// join it with the full preset library.
class PresetManager
{
public:
    PresetManager(PresetStoreConfig config, FactoryPresetSource source);

    void rescan();
    void select(int index);
    int findByKey(const juce::String& key) const;
    std::vector<float> currentSnapshot() const;
    void saveState(juce::ValueTree& state) const;
    void restoreState(const juce::ValueTree& state);

    PresetStoreConfig config;
    FactoryPresetSource source;
    std::vector<PresetEntry> entries;
    std::vector<float> referenceSnapshot;
    int currentIndex = -1;
    juce::String currentKey;
    juce::String currentName { "Init" };
    juce::String currentCategory;
    int bankFilter = 0;
};
