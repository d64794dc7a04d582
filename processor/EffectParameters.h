#pragma once

#include "ReverbParameters.h"

#include <vector>

enum class EffectParamType : int { Float = 0, Choice = 1, Int = 2, Bool = 3 };

enum class EffectTextKind : int { Plain = 0, Level = 1, FrequencyIndex = 2, GainDb = 3, BandwidthQ = 4, Hertz = 5, Milliseconds = 6, Percent = 7 };

// One row of an effect block's descriptor table; its order is the registration order.
struct EffectParamDescriptor
{
    const char* id;
    const char* label;
    const char* group;
    EffectParamType type;
    float minValue;
    float maxValue;
    float step;
    float defaultValue;
    EffectTextKind textKind;
    juce::StringArray choices;
};

juce::String prefixedParamId(const juce::String& prefix, const char* id);
juce::String algoParamId(const juce::String& prefix);

std::vector<EffectParamDescriptor> effectParameterDescriptors(bool isPost);
void addLevelPhasePair(std::vector<EffectParamDescriptor>& rows, const char* level1, const char* level2, const char* phase1, const char* phase2,
                       const char* label, const char* group, float defaultValue, float maximum);

void addEffectBlockParameters(ParameterLayout& layout, const juce::String& prefix, bool isPost);
juce::StringArray effectParameterIds(const juce::String& prefix, bool isPost);

void addMixerParameters(ParameterLayout& layout, const juce::String& prefix);
juce::StringArray mixerParameterIds(const juce::String& prefix);
