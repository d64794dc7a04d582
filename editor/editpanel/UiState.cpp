#include "editor/editpanel/UiState.h"

juce::StringArray readOpenSections(const juce::ValueTree& state)
{
    static const juce::Identifier uiOpen("uiOpen");
    const juce::String text = state.hasProperty(uiOpen) ? state.getProperty(uiOpen).toString() : juce::String("rev");
    auto ids = juce::StringArray::fromTokens(text, ",", "");
    ids.removeEmptyStrings(true);
    return ids;
}

int readUnitChoice(const juce::ValueTree& state, const juce::Identifier& key, int maximum)
{
    return juce::jlimit(0, maximum, static_cast<int>(state.getProperty(key, 0)));
}
