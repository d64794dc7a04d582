/*
 * Applies a preset or the initial state through the source's hooks, then takes the resulting
 * values as the baseline for spotting edits.
 */
#include "PresetManager.h"

bool PresetManager::load(int index)
{
    if (index < 0 || index >= (int)entries.size())
        return false;
    const auto& entry = entries[(size_t)index];
    if (entry.builtInIndex >= 0)
    {
        if (!source.applyBuiltIn || !source.applyBuiltIn(entry.builtInIndex))
            return false;
    }
    else
    {
        const auto xml = readPresetFile(juce::File(entry.file));
        if (xml == nullptr || !source.restoreFromXml || !source.restoreFromXml(*xml))
            return false;
    }
    // Reached only after success, so a failed load keeps the earlier selection and baseline.
    select(index);
    return true;
}

void PresetManager::resetToInit()
{
    if (source.resetParameters)
        source.resetParameters();
    currentIndex = -1;
    currentKey = {};
    currentName = "Init";
    currentCategory = {};
    bankFilter = bankCount();
    storedModified = false;
    referenceSnapshot = currentSnapshot();
}
