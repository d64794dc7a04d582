/*
 * Builds the sorted preset list, tracks the current preset and detects edits by comparing
 * parameter snapshots. A rescan can move or drop entries, so the key is the lasting identity and
 * currentIndex is looked up from it again. Selecting or restoring takes a new baseline snapshot,
 * so the parameters must already hold their new values by then.
 */
#include "PresetManager.h"

#include <algorithm>
#include <cmath>

juce::String PresetEntry::key() const
{
    return builtInIndex >= 0 ? "F:" + code : "U:" + juce::File(file).getFileName();
}

PresetManager::PresetManager(PresetStoreConfig c, FactoryPresetSource s) : config(std::move(c)), source(std::move(s))
{
    rescan();
    referenceSnapshot = currentSnapshot();
}

static bool listedBefore(const PresetEntry& a, const PresetEntry& b)
{
    // Banks come first, then source order for built-in presets; user files sort by name with
    // numbers compared by value, so "Hall 2" precedes "Hall 10".
    if (a.bank != b.bank)
        return a.bank < b.bank;
    if (a.builtInIndex >= 0 && b.builtInIndex >= 0)
        return a.builtInIndex < b.builtInIndex;
    return a.name.compareNatural(b.name) < 0;
}

void PresetManager::rescan()
{
    entries.clear();
    for (size_t i = 0; i < source.entries.size(); ++i)
    {
        const auto& e = source.entries[i];
        entries.push_back({ e.name, e.category, e.number, e.bank, {}, (int)i, e.code });
    }
    appendUserPresetEntries();
    std::stable_sort(entries.begin(), entries.end(), listedBefore);
    favourites = readFavourites().value_or(juce::StringArray());
    // Sorting has moved the entries, so this comes after it. If the preset is gone the index
    // becomes -1, but its key and name stay.
    currentIndex = findByKey(currentKey);
}

bool PresetManager::isModified() const
{
    if (storedModified)
        return true;
    const auto now = currentSnapshot();
    // Different lengths count as an edit, and the loop below relies on equal ones.
    if (now.size() != referenceSnapshot.size())
        return true;
    for (size_t i = 0; i < now.size(); ++i)
        if (std::abs((double)now[i] - (double)referenceSnapshot[i]) > 1e-6)
            return true;
    return false;
}

void PresetManager::saveState(juce::ValueTree& state) const
{
    state.setProperty("presetKey", currentKey, nullptr);
    state.setProperty("presetName", currentName, nullptr);
    state.setProperty("presetCategory", currentCategory, nullptr);
    state.setProperty("presetModified", isModified(), nullptr);
}

void PresetManager::restoreState(const juce::ValueTree& state)
{
    currentKey = state.getProperty("presetKey").toString();
    currentName = state.getProperty("presetName", "Init").toString();
    currentCategory = state.getProperty("presetCategory").toString();
    currentIndex = findByKey(currentKey);
    bankFilter = currentIndex >= 0 ? entries[(size_t)currentIndex].bank : bankCount();
    referenceSnapshot = currentSnapshot();
    // The restored values are now the baseline and would compare as unedited, so the saved flag
    // carries the edit until the next select or reset.
    storedModified = (bool)state.getProperty("presetModified", false);
}

void PresetManager::select(int index)
{
    currentIndex = index;
    if (index >= 0)
    {
        const auto& e = entries[(size_t)index];
        currentKey = e.key();
        currentName = e.name;
        currentCategory = e.category;
        bankFilter = e.bank;
    }
    storedModified = false;
    referenceSnapshot = currentSnapshot();
}

int PresetManager::findByKey(const juce::String& key) const
{
    if (key.isEmpty())
        return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].key() == key)
            return (int)i;
    return -1;
}

std::vector<float> PresetManager::currentSnapshot() const
{
    return source.snapshotValues ? source.snapshotValues() : std::vector<float>{};
}
