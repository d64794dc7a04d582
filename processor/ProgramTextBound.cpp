/*
 * Text over the limit is parsed and printed again; shorter text is returned unparsed.
 */
#include "ProgramTextBound.h"

#include "HardwareProgram.h"

juce::String boundedProgramText(const juce::String& text)
{
    if (text.length() <= maxProgramTextLength)
        return text;
    return juce::String(q5::programText(q5::parseProgramText(text.toRawUTF8())));
}
