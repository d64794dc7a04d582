#pragma once

#include "presetbar/Launcher.h"

// Records what would be opened instead of opening it, while it lives.
struct RecordingLauncher
{
    juce::StringArray launched;
    quorin::bar::Launcher previous = quorin::bar::launcher();

    RecordingLauncher()
    {
        quorin::bar::launcher() = [this](const juce::String& target) { launched.add(target); };
    }
    ~RecordingLauncher() { quorin::bar::launcher() = previous; }
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;
};
