#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// A command's words: positional arguments, then "--name value" options (every option takes a value;
// an option may repeat, as --set does).
struct Arguments
{
    juce::StringArray positional;
    std::vector<std::pair<juce::String, juce::String>> options;

    bool has(const juce::String& name) const;
    juce::String text(const juce::String& name, const juce::String& fallback = {}) const;
    juce::StringArray all(const juce::String& name) const;
    double number(const juce::String& name, double fallback) const;
    int integer(const juce::String& name, int fallback) const;
};

// Throws badInput for an unknown option, a missing value or a wrong number of positional arguments.
Arguments parseArguments(const juce::StringArray& words, const juce::StringArray& optionNames, int positionalCount,
                         const juce::String& usage);

// A finite number, the whole text; throws badInput naming `what` otherwise.
double parseNumber(const juce::String& text, const juce::String& what);

// The shortest text that reads back as the same float (the module's values are floats).
juce::String formatPlain(double value);

// A path as given on the command line, relative to the working folder.
juce::File fileArgument(const juce::String& path);
