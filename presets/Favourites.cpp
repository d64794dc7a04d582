#include "PresetManager.h"

#include "RegularFiles.h"
#include "XmlTextCheck.h"

juce::File PresetManager::favouritesFile() const { return config.userFolder.getChildFile("favourites.txt"); }

std::optional<juce::StringArray> PresetManager::readFavourites() const
{
    const auto content = readRegularFile(favouritesFile(), (size_t)maxFavouritesBytes);
    if (content.result == FileContent::Result::missing)
        return juce::StringArray();
    const auto* text = static_cast<const char*>(content.data.getData());
    if (content.result != FileContent::Result::read || !isValidUtf8(text, content.data.getSize()))
        return std::nullopt;
    juce::StringArray lines;
    lines.addLines(juce::String::fromUTF8(text, (int)content.data.getSize()));
    juce::StringArray keys;
    for (const auto& line : lines)
        if (line.trim().isNotEmpty())
            keys.add(line);
    return keys;
}

bool PresetManager::toggleFavourite(int index)
{
    if (index < 0 || index >= (int)entries.size())
        return false;
    const auto key = entries[(size_t)index].key();
    // A key is one line of the file: one holding a line break (a file named so) could never be
    // read back, and every toggle would add it again.
    if (key.containsAnyOf("\r\n"))
        return false;
    const bool add = !favourites.contains(key);

    // The change is made to what the file holds now, so that another instance's changes since our
    // last rescan are kept rather than overwritten. A file that cannot be read as favourites (not
    // a regular file, too large, not UTF-8) is left alone.
    const auto inFile = readFavourites();
    if (!inFile.has_value())
    {
        favourites.clear();
        return false;
    }
    auto updated = *inFile;
    if (!add)
        updated.removeString(key);
    else if (!updated.contains(key))
        updated.add(key);

    config.userFolder.createDirectory();
    if (!favouritesFile().replaceWithText(updated.joinIntoString("\n"), false, false, "\r\n"))
    {
        favourites = *inFile;
        return false;
    }
    favourites = updated;
    return true;
}
