#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The processor builds a preset library under the user's documents: keep it in the test home.
    if (const char* home = std::getenv("Q5_TEST_HOME"))
        juce::File(home).getChildFile("Documents").createDirectory();
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
