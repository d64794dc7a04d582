/*
 * Declares how the effect and mixer parameters are registered in a layout and how their ids are
 * formed and listed for attaching listeners.
 */
#pragma once

#include "ReverbParameters.h"

juce::String prefixedParamId(const juce::String& prefix, const char* id);
juce::String algoParamId(const juce::String& prefix);

void addEffectBlockParameters(ParameterLayout& layout, const juce::String& prefix, bool isPost);
juce::StringArray effectParameterIds(const juce::String& prefix, bool isPost);

void addMixerParameters(ParameterLayout& layout, const juce::String& prefix);
juce::StringArray mixerParameterIds(const juce::String& prefix);
