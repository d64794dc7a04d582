#include "PresetManager.h"

juce::File PresetManager::favouritesFile() const { return config.userFolder.getChildFile("favourites.txt"); }

juce::StringArray PresetManager::readFavourites() const
{
    juce::StringArray lines;
    lines.addLines(favouritesFile().loadFileAsString());
    juce::StringArray keys;
    for (const auto& line : lines)
        if (line.trim().isNotEmpty())
            keys.add(line);
    return keys;
}

bool PresetManager::toggleFavourite(int index)
{
    if (index < 0 || index >= (int) entries.size())
        return false;
    const auto key = entries[(size_t) index].key();
    const bool add = ! favourites.contains(key);

    // The change is made to what the file holds now, so that another instance's changes since our
    // last rescan are kept rather than overwritten.
    const auto inFile = readFavourites();
    auto updated = inFile;
    if (! add)
        updated.removeString(key);
    else if (! updated.contains(key))
        updated.add(key);

    config.userFolder.createDirectory();
    if (! favouritesFile().replaceWithText(updated.joinIntoString("\n"), false, false, "\r\n"))
    {
        favourites = inFile;
        return false;
    }
    favourites = updated;
    return true;
}
