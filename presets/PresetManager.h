#pragma once

#include "PresetSource.h"

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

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

    // "F:" + code for a built-in preset, "U:" + the file's own name for a user preset file.
    juce::String key() const;
};

// The preset library: the built-in banks merged with the user preset files, the favourites, the
// current preset and its modified state. Parameters are reached only through the source's hooks.
// Its users hold `lock` around every access: the editor and the preset loads on the message
// thread, and the host's state save and restore, which a Linux host may call from another. The
// editor's reads and writes of its view keys in the plug-in state hold it too, as the restore
// replaces that tree under it.
class PresetManager
{
public:
    PresetManager(PresetStoreConfig config, FactoryPresetSource source);

    void rescan();
    bool isModified() const;
    void saveState(juce::ValueTree& state) const;
    void restoreState(const juce::ValueTree& state);
    void select(int index);
    int findByKey(const juce::String& key) const;
    std::vector<float> currentSnapshot() const;

    // Queries of the bar, the browser and the front panel.
    std::vector<int> filteredIndices(int bank, const juce::String& category, const juce::String& search) const;
    int countInBank(int bank) const;
    int step(int delta) const;
    juce::String lcdLabel() const;

    bool load(int index);
    void resetToInit();
    // False when "favourites.txt" could not be read or written, or the key cannot be a line of it;
    // the list then holds what the file holds.
    bool toggleFavourite(int index);
    bool saveUserPreset(const juce::String& name, const juce::String& category, bool overwrite, juce::String& error);
    // The file a preset of that name is saved as; no file when the name gives no legal file name
    // (blank, or nothing but dots and characters a file name cannot hold), which counts as blank.
    juce::File userPresetFile(const juce::String& name) const;

    // Files above these sizes are neither listed nor loaded, nor read as favourites.
    static constexpr juce::int64 maxPresetFileBytes = 1 << 20;
    static constexpr juce::int64 maxFavouritesBytes = 1 << 20;

    // Recursive, as a load runs the source's hooks, which may come back here. Never taken by the
    // audio thread. `config` and `source` are fixed at construction and are read without it.
    juce::CriticalSection lock;

    PresetStoreConfig config;
    FactoryPresetSource source;
    std::vector<PresetEntry> entries;
    juce::StringArray favourites;
    std::vector<float> referenceSnapshot;
    bool storedModified = false;
    int currentIndex = -1;
    juce::String currentKey;
    juce::String currentName{ "Init" };
    juce::String currentCategory;
    int bankFilter = 0;

private:
    int bankCount() const { return config.bankNames.size(); }
    juce::File favouritesFile() const;
    // The keys in "favourites.txt" (none when it is missing); empty when it cannot be read as favourites.
    std::optional<juce::StringArray> readFavourites() const;
    void appendUserPresetEntries();
    std::unique_ptr<juce::XmlElement> readPresetFile(const juce::File& file) const;
};
