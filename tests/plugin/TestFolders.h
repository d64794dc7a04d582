#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// A fresh folder in the system's temporary folder, removed with its content at the end.
struct TemporaryFolder
{
    juce::File folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("q5test-" + juce::Uuid().toString());

    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder() { folder.deleteRecursively(); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

// HOME points at a fresh folder while this object lives, so that every processor built meanwhile
// keeps its user presets and favourites there.
struct TemporaryHome
{
    TemporaryFolder home;
    juce::String previous{ juce::CharPointer_UTF8(std::getenv("HOME") != nullptr ? std::getenv("HOME") : "") };

    TemporaryHome() { setenv("HOME", home.folder.getFullPathName().toRawUTF8(), 1); }
    ~TemporaryHome() { setenv("HOME", previous.toRawUTF8(), 1); }

    juce::File presetFolder() const { return home.folder.getChildFile("Documents/QUORIN/ZQV-Q5/Presets"); }
};

// Writes the text's UTF-8 bytes exactly, creating the folders on the way.
inline void writeBytes(const juce::File& file, const juce::String& text)
{
    file.getParentDirectory().createDirectory();
    file.replaceWithData(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

inline juce::String readBytes(const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData(data);
    return juce::String::fromUTF8((const char*)data.getData(), (int)data.getSize());
}
