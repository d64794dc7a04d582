#pragma once

#include "EffectParameterTable.h"
#include "TapTables.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

using ParameterLayout = juce::AudioProcessorValueTreeState::ParameterLayout;

// The 100 reverb parameters. The reverb time and size/spread texts follow `algorithm`, the
// owning processor's current "rev_algorithm" index.
void addReverbParameters(ParameterLayout& layout, const std::atomic<int>& algorithm);
juce::StringArray reverbParameterIds();

// Ids of a tap's parameters; channel 2 appends "2", any other channel gives the channel-1 id.
juce::String tapTimeId(const q5::TapDescriptor& tap, int channel);
juce::String tapLevelId(const q5::TapDescriptor& tap, int channel);
juce::String tapPhaseId(const q5::TapDescriptor& tap, int channel);

juce::String revcDirLvlId(int channel);
juce::String revcDirPhId(int channel);
juce::String revcSendLvlId(int channel);
juce::String revcSendPhId(int channel);
juce::String revcR1oLvlId(int channel);
juce::String revcR1oPhId(int channel);

// Level parameters run 0..end in steps of one hardware level.
using q5::levelStep;
juce::NormalisableRange<float> levelRange(float end);
juce::AudioParameterFloatAttributes levelAttributes();
juce::AudioParameterBoolAttributes phaseAttributes();
void addDelayWordsParameter(ParameterLayout& layout, const juce::String& id, const juce::String& name,
                            int defaultValue);
