#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What a VST3 host asks a module that JUCE's hosting does not: the module's own interfaces.

// The tail after setupProcessing and before activation (a host may ask then); -1 when the
// module does not say.
double tailBeforeActivation(juce::AudioPluginInstance& plugin, double rate, int block);

// Every program of every program list, as "list/program: name", the way the VST3 validator
// walks them (JUCE's hosting lists programs only with a program parameter).
juce::StringArray programListNames(juce::AudioPluginInstance& plugin);
