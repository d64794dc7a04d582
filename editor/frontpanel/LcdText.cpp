#include "editor/frontpanel/LcdText.h"

#include "FactoryDisplayNames.h"

const std::array<const char*, 7> reverbAlgorithmCodes{ "OFF", "HLR", "RMR", "PLR", "ERF", "GTR", "M-S" };

const std::array<const char*, 6> lcdIcon{ "#####.", "##..##", "##..##", "#####.", "##....", "##...." };
const std::array<float, 6> lcdIconColumns{ 14.2f, 23.3f, 31.7f, 40.0f, 48.3f, 57.5f };
const std::array<float, 6> lcdIconRows{ 9.3f, 19.3f, 28.5f, 36.8f, 46.3f, 55.2f };

juce::String centreLcdLine(const juce::String& text)
{
    // An odd space ends up on the right: 10 characters get (23 - 10) / 2 = 6 leading spaces.
    // Longer texts are returned uncut.
    const int spaces = (lcdNameColumns - text.length()) / 2;
    return spaces > 0 ? juce::String::repeatedString(" ", spaces) + text : text;
}

std::pair<juce::String, juce::String> splitLcdLines(const juce::String& name)
{
    if (name.length() <= lcdNameColumns)
        return { centreLcdLine(name), {} };

    // Two spaces in a row give an empty word, which joins the first row without taking room.
    auto words = juce::StringArray::fromTokens(name, " ", "");
    juce::String line;
    while (!words.isEmpty())
    {
        // The trim removes the joining space while the row is still empty. A first word of more
        // than 23 characters stops the loop at once, so row 1 stays empty and the word starts row
        // 2.
        const auto longer = (line + " " + words[0]).trim();
        if (longer.length() > lcdNameColumns)
            break;
        line = longer;
        words.remove(0);
    }
    // The words left over share row 2, and what passes 23 characters is dropped.
    return { centreLcdLine(line), centreLcdLine(words.joinIntoString(" ").substring(0, lcdNameColumns)) };
}

int lcdLine1StartColumn(const juce::String& line1)
{
    // Without a colon indexOfChar gives -1, which counts as column 0. "12:HLR" has its colon at 2
    // and starts in column 5.
    const int colon = juce::jmax(0, line1.indexOfChar(':'));
    return juce::jmax(0, lcdColonColumn - colon);
}

FrontPanelDisplayTexts frontPanelDisplayTexts(int presetIndex, int algorithm, int currentIndex, int bank,
                                              const juce::String& name)
{
    // A negative currentIndex belongs to neither bank and gets the "USR" prefix.
    const bool factory = currentIndex >= 0 && bank == 0;
    const bool userBank = currentIndex >= 0 && bank == 1;
    // Guards the table reads below: a factory entry with an index out of range keeps both name
    // rows empty.
    const bool known = presetIndex >= 0 && presetIndex < (int)factoryDisplayNames.size();
    const juce::String code = algorithm >= 0 && algorithm < (int)reverbAlgorithmCodes.size()
                                  ? reverbAlgorithmCodes[(size_t)algorithm]
                                  : "???";
    const juce::String prefix = factory ? juce::String(presetIndex + 1) : userBank ? "Q5U" : "USR";

    FrontPanelDisplayTexts texts;
    texts.line1 = prefix + ":" + code;
    if (factory)
    {
        if (known)
        {
            // Index 12 reads entries 24 and 25.
            texts.line2 = frontPanelLcdLines[(size_t)presetIndex * 2];
            texts.line3 = frontPanelLcdLines[(size_t)presetIndex * 2 + 1];
        }
        texts.title = "Preset " + juce::String(presetIndex + 1) + ", "
                      + (known ? juce::String(factoryDisplayNames[(size_t)presetIndex]) : juce::String());
    }
    else
    {
        std::tie(texts.line2, texts.line3) = splitLcdLines(name);
        texts.title = "User preset, " + name;
    }
    return texts;
}
