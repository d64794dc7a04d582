#include "presetbar/Launcher.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No test may start a browser or a file manager, whatever it clicks.
    quorin::bar::launcher() = [](const juce::String& target) { ADD_FAILURE() << "would launch " << target; };
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
