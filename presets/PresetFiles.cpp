#include "PresetManager.h"

#include "RegularFiles.h"
#include "XmlTextCheck.h"

#include <cstring>

std::unique_ptr<juce::XmlElement> PresetManager::readPresetFile(const juce::File& file) const
{
    const auto content = readRegularFile(file, (size_t)maxPresetFileBytes);
    if (content.result != FileContent::Result::read)
        return nullptr;
    const auto* text = static_cast<const char*>(content.data.getData());
    auto size = content.data.getSize();
    // A byte-order mark, as an editor may add one.
    if (size >= 3 && std::memcmp(text, "\xef\xbb\xbf", 3) == 0)
        text += 3, size -= 3;
    if (!isBoundedXml(text, size))
        return nullptr;
    auto xml = juce::parseXML(juce::String::fromUTF8(text, (int)size));
    if (xml == nullptr || !xml->getTagName().equalsIgnoreCase(config.rootTag))
        return nullptr;
    return xml;
}

void PresetManager::appendUserPresetEntries()
{
    for (const auto& file : listRegularFiles(config.userFolder, config.extension))
        if (const auto xml = readPresetFile(file))
        {
            auto name = xml->getStringAttribute("name");
            if (name.isEmpty())
                name = file.getFileNameWithoutExtension();
            entries.push_back(
                { name, xml->getStringAttribute("category"), {}, bankCount(), file.getFullPathName(), -1, {} });
        }
}

// The legal file name of a preset name. Control characters go as well: a line break in a file
// name would split its key across two lines of "favourites.txt".
static juce::String presetFileStem(const juce::String& trimmedName)
{
    juce::String visible;
    for (auto p = trimmedName.getCharPointer(); !p.isEmpty();)
        if (const auto c = p.getAndAdvance(); c >= 0x20 && c != 0x7f)
            visible += c;
    return juce::File::createLegalFileName(visible);
}

juce::File PresetManager::userPresetFile(const juce::String& name) const
{
    const auto stem = presetFileStem(name.trim());
    if (stem.removeCharacters(". \t").isEmpty())
        return {};
    // Joined by hand: File::getChildFile reads a leading "~" as someone's home folder.
    return juce::File(config.userFolder.getFullPathName() + juce::File::getSeparatorString() + stem + config.extension);
}

bool PresetManager::saveUserPreset(const juce::String& name, const juce::String& category, bool overwrite,
                                   juce::String& error)
{
    // Such names would all share one hidden file.
    const auto trimmed = name.trim();
    const auto file = userPresetFile(trimmed);
    if (file == juce::File())
    {
        error = "Type a name first.";
        return false;
    }

    const auto& folder = config.userFolder;
    if (folder.createDirectory().failed())
    {
        error = "Cannot create " + folder.getFullPathName();
        return false;
    }
    if (file.getParentDirectory() != folder || file.getFileName() != presetFileStem(trimmed) + config.extension)
    {
        error = "Cannot write " + file.getFullPathName();
        return false;
    }
    if (file.existsAsFile() && !overwrite)
        return false;

    juce::XmlElement root(config.rootTag);
    root.setAttribute("formatVersion", config.formatVersion);
    root.setAttribute("name", trimmed);
    root.setAttribute("category", category);
    root.setAttribute("plugin", "QUORIN ZQV-Q5");
    root.setAttribute("pluginVersion", "1.0.0");
    if (source.appendState)
        source.appendState(root);

    // Written through a temporary file, so an earlier preset of that name survives a failed write.
    if (!root.writeTo(file, juce::XmlElement::TextFormat()))
    {
        error = "Cannot write " + file.getFullPathName();
        return false;
    }

    rescan();
    select(findByKey("U:" + file.getFileName()));
    return true;
}
