#pragma once

#include <juce_core/juce_core.h>

// Each command takes the words after its name and returns the exit code; see Main.cpp for usage.
int runInfo(const juce::StringArray& words);
int runRender(const juce::StringArray& words);
int runState(const juce::StringArray& words);
int runRestoreCheck(const juce::StringArray& words);
int runHostileStates(const juce::StringArray& words);
int runStateBesideLoads(const juce::StringArray& words);
int runEditor(const juce::StringArray& words);
int runGenerate(const juce::StringArray& words);
int runCompare(const juce::StringArray& words);
int runPeak(const juce::StringArray& words);
int runMeasure(const juce::StringArray& words);
