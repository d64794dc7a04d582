#include "editor/editpanel/UiState.h"

#include "PluginProcessor.h"

juce::var readViewKey(QUORINZQVQ5Plugin& processor, const juce::Identifier& key, const juce::var& fallback)
{
    const juce::ScopedLock lock(processor.presetManager->lock);
    return processor.parameters.state.getProperty(key, fallback);
}

void writeViewKey(QUORINZQVQ5Plugin& processor, const juce::Identifier& key, const juce::var& value)
{
    const juce::ScopedLock lock(processor.presetManager->lock);
    processor.parameters.state.setProperty(key, value, nullptr);
}

juce::StringArray readOpenSections(const juce::var& stored)
{
    const juce::String text = stored.isVoid() ? juce::String("rev") : stored.toString();
    auto ids = juce::StringArray::fromTokens(text, ",", "");
    ids.removeEmptyStrings(true);
    return ids;
}

int readUnitChoice(const juce::var& stored, int maximum)
{
    // Limited before the conversion to int: a restored state may hold any number, even one an
    // int cannot represent, or not a number at all.
    const double value = stored;
    if (!(value > 0.0))
        return 0;
    return value >= maximum ? maximum : static_cast<int>(value);
}
