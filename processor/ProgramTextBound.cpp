#include "ProgramTextBound.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace
{
// One base-16 number as strtol reads it, saturated to 32 bits; false when no digit could be read.
bool readHexNumber(const char*& text, long long& value)
{
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 16);
    if (end == text)
        return false;
    text = end;
    value = v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v);
    return true;
}

// Parses a program text and prints the program in the text form again: block and choice, then at
// most 256 words; a text without both leading numbers is the all-zero program.
juce::String reprintedProgramText(const juce::String& text)
{
    const char* p = text.toRawUTF8();
    long long block = 0, choice = 0;
    if (! readHexNumber(p, block) || ! readHexNumber(p, choice))
        return "00 00";

    char item[24];
    std::snprintf(item, sizeof item, "%02x %02x", (unsigned) (block & 0xff), (unsigned) (choice & 0xff));
    juce::String printed(item);
    long long word = 0;
    for (int count = 0; count < 256 && readHexNumber(p, word); ++count)
    {
        std::snprintf(item, sizeof item, " %04x", (unsigned) (word & 0xffff));
        printed += item;
    }
    return printed;
}
} // namespace

juce::String boundedProgramText(const juce::String& text)
{
    return text.length() <= maxProgramTextLength ? text : reprintedProgramText(text);
}
