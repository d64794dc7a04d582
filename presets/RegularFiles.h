#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The user folder is the user's to fill: it may hold FIFOs (an open or a read would wait forever),
// devices and links to them (a read never ends) and names that are not UTF-8 (JUCE's conversion of
// such a name overruns). These helpers go through the system's own calls and let through only
// regular files with UTF-8 names.

struct FileContent
{
    enum class Result
    {
        read,
        missing,
        refused // not a regular file, larger than allowed, or unreadable
    };
    Result result = Result::missing;
    juce::MemoryBlock data;
};

// The whole file, when it is a regular file (a link to one counts) of at most maxBytes.
FileContent readRegularFile(const juce::File& file, size_t maxBytes);

// The regular files directly inside the folder whose names are valid UTF-8 and end with the
// extension (compared exactly), hidden files included, in the order the system lists them.
std::vector<juce::File> listRegularFiles(const juce::File& folder, const juce::String& extension);
