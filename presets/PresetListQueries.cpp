/*
 * Answers list and display questions from the sorted entries and the current selection without
 * changing either. Index results are positions in entries, so they can go stale at the next
 * rescan. Bank numbers run past the built-in ones: bankCount() means user files and bankCount() +
 * 1 favourites.
 */
#include "PresetManager.h"

#include <algorithm>

std::vector<int> PresetManager::filteredIndices(int bank, const juce::String& category,
                                                const juce::String& search) const
{
    const bool favouritesBank = bank == bankCount() + 1;
    std::vector<int> result;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& e = entries[i];
        if (favouritesBank ? !favourites.contains(e.key(), false) : e.bank != bank)
            continue;
        if (category.isNotEmpty() && e.category != category)
            continue;
        if (search.isNotEmpty() && !e.name.containsIgnoreCase(search) && !e.number.containsIgnoreCase(search))
            continue;
        result.push_back((int)i);
    }
    return result;
}

int PresetManager::countInBank(int bank) const { return (int)filteredIndices(bank, {}, {}).size(); }

int PresetManager::step(int delta) const
{
    if (currentIndex < 0)
        return -1;
    const auto bank = filteredIndices(bankFilter, {}, {});
    const auto it = std::find(bank.begin(), bank.end(), currentIndex);
    // Also covers an empty bank, so n below is never zero.
    if (it == bank.end())
        return -1;
    const auto n = (long long)bank.size();
    const auto pos = (long long)(it - bank.begin());
    // The remainder keeps the sign of its left side, hence the second wrap: with n = 5, pos = 0
    // and delta = -1 it goes -1, 4, 4.
    return bank[(size_t)((n + (pos + delta) % n) % n)];
}

juce::String PresetManager::lcdLabel() const
{
    if (currentIndex < 0)
        return {};
    const auto& e = entries[(size_t)currentIndex];
    if (e.bank >= bankCount())
        return "USER";
    auto label = config.bankLcdNames[e.bank];
    if (label.isEmpty())
        label = config.bankNames[e.bank].toUpperCase();
    if (e.number.isEmpty())
        return label;
    return label + juce::String(juce::CharPointer_UTF8(" \xc2\xb7 ")) + e.number;
}
