/*
 * Each function builds its list of choice names on the first call and returns a reference to that
 * one shared list afterwards.
 */
#include "ChoiceLists.h"

const juce::StringArray& reverbAlgorithmChoices()
{
    static const juce::StringArray list{ "Off", "Hall", "Room", "Plate", "Early Ref", "Gate", "Mono-ST" };
    return list;
}

const juce::StringArray& gateFormChoices()
{
    static const juce::StringArray list{ "Linear 1", "Linear 2", "Exp 1", "Exp 2" };
    return list;
}

const juce::StringArray& gateDirectionChoices()
{
    static const juce::StringArray list{ "Normal", "Reverse" };
    return list;
}

const juce::StringArray& monoReverbChoices()
{
    static const juce::StringArray list{ "Off", "Plate", "Gate", "Early Ref", "Delay 1", "Delay 2" };
    return list;
}

const juce::StringArray& syncDivisionChoices()
{
    // Each note value takes three places: dotted, plain, triplet. Counting from 0, entry 7 is
    // "1/8"; reordering would change what a stored position means.
    static const juce::StringArray list{ "1/2.", "1/2", "1/2T", "1/4.",  "1/4",  "1/4T",
                                         "1/8.", "1/8", "1/8T", "1/16.", "1/16", "1/16T" };
    return list;
}
