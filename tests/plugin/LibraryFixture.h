/*
 * Gives preset library tests a PresetManager that works on files in a temporary folder and changes
 * four plain floats instead of a running plugin. A test writes its files first, then calls
 * makeManager and checks the manager against the recorded hook calls. The hooks capture the
 * fixture, so a manager must not outlive it.
 */
#pragma once

#include "PresetManager.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <memory>

// A preset library over a temporary user folder, with hooks that stand in for the processor: the
// snapshot is `values`, and every hook call is recorded.
class LibraryTest : public ::testing::Test
{
protected:
    TemporaryFolder temp;
    // Built from temp, so it must stay declared below it. This names the path without creating the
    // folder.
    juce::File folder = temp.folder.getChildFile("Presets");
    std::vector<float> values = std::vector<float>(4, 0.5f);
    std::vector<int> applied;
    juce::StringArray restoredTags;
    int resets = 0;

    PresetStoreConfig config() const
    {
        auto c = makePresetStoreConfig();
        c.userFolder = folder;
        return c;
    }

    // The two built-in banks of the product.
    static FactoryPresetSource builtIns()
    {
        // Kept until the program ends, so a source that refers to the tables stays valid.
        static const PresetTables tables;
        return makeFactoryPresetSource(tables);
    }

    FactoryPresetSource withHooks(FactoryPresetSource s)
    {
        s.applyBuiltIn = [this](int n)
        {
            applied.push_back(n);
            // Leaves a trace in the snapshot: preset 42 gives 0.042. The XML hook writes slot 1
            // instead.
            values[0] = (float)n / 1000.0f;
            return true;
        };
        s.restoreFromXml = [this](const juce::XmlElement& e)
        {
            restoredTags.add(e.getTagName());
            values[1] = 0.25f;
            return true;
        };
        s.resetParameters = [this]
        {
            ++resets;
            values.assign(values.size(), 0.0f);
        };
        s.snapshotValues = [this] { return values; };
        return s;
    }

    std::unique_ptr<PresetManager> makeManager(FactoryPresetSource s)
    {
        return std::make_unique<PresetManager>(config(), std::move(s));
    }
    std::unique_ptr<PresetManager> makeManager() { return makeManager(withHooks(builtIns())); }

    juce::File presetFile(const juce::String& fileName) const { return folder.getChildFile(fileName); }

    // The attributes go in as raw XML, so the caller supplies quotes and escapes.
    void writePreset(const juce::String& fileName, const juce::String& attributes,
                     const juce::String& tag = "QUORIN_ZQVQ5_PRESET")
    {
        writeBytes(presetFile(fileName),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<" + tag + " " + attributes + "/>\r\n");
    }

    static int indexOfName(const PresetManager& m, const juce::String& name)
    {
        for (size_t i = 0; i < m.entries.size(); ++i)
            if (m.entries[i].name == name)
                return (int)i;
        return -1;
    }
};
