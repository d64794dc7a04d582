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
    // Limited before the conversion to int: a restored state may hold any number, even one an
    // int cannot represent, or not a number at all.
    const double value = state.getProperty(key, 0);
    if (!(value > 0.0))
        return 0;
    return value >= maximum ? maximum : static_cast<int>(value);
}
