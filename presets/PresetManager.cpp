#include "PresetManager.h"

juce::String PresetEntry::key() const
{
    return builtInIndex >= 0 ? "F:" + code : "U:" + juce::File(file).getFileName();
}

PresetManager::PresetManager(PresetStoreConfig c, FactoryPresetSource s)
    : config(std::move(c)), source(std::move(s))
{
    rescan();
    referenceSnapshot = currentSnapshot();
}

void PresetManager::rescan()
{
    entries.clear();
    for (size_t i = 0; i < source.entries.size(); ++i)
    {
        const auto& e = source.entries[i];
        entries.push_back({ e.name, e.category, e.number, e.bank, {}, (int) i, e.code });
    }
    currentIndex = findByKey(currentKey);
}

void PresetManager::select(int index)
{
    currentIndex = index;
    if (index >= 0)
    {
        const auto& e = entries[(size_t) index];
        currentKey = e.key();
        currentName = e.name;
        currentCategory = e.category;
        bankFilter = e.bank;
    }
    referenceSnapshot = currentSnapshot();
}

int PresetManager::findByKey(const juce::String& key) const
{
    if (key.isEmpty())
        return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].key() == key)
            return (int) i;
    return -1;
}

std::vector<float> PresetManager::currentSnapshot() const
{
    return source.snapshotValues ? source.snapshotValues() : std::vector<float> {};
}

void PresetManager::saveState(juce::ValueTree&) const {}
void PresetManager::restoreState(const juce::ValueTree&) {}
